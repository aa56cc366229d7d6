#pragma once

#include "foundation/reflection/readable_rows.h"
#include "server/protocol/error.h"

/// The envelope of everything that travels between the game and its server.
struct Message {
    std::string action;
    /// A reply carries the id of its request.
    std::string id;
    Json data;
    std::optional<Error> error;

    /// With a fresh id.
    static Message Create(std::string_view action, Json data = {});
    /// Throws JsonError unless the text is an envelope.
    static Message Parse(std::string_view text);

    /// The client's wire form, which never has an error.
    std::string Write() const;
    bool IsError() const { return error.has_value(); }

    /// Throws JsonError for a payload of another shape, and for none at all unless `T` is an optional.
    template <class T>
    T DataAs() const {
        if (data.IsNull() && !engine::detail::Nullable<T>) ThrowMissingData();
        return FromJson<T>(data);
    }
    /// The same, but each row of a list of records, in a list that is the payload or one of its members, is read on
    /// its own: a row that cannot be read is left out and named in `leftOut`.
    template <class T>
    T DataAs(std::vector<ReadableRows::LeftOut>& leftOut) const {
        if (data.IsNull() && !engine::detail::Nullable<T>) ThrowMissingData();
        return ReadableRows::Read<T>(data, leftOut);
    }

    JSON_FIELDS(Message, action, id, data, error)

private:
    [[noreturn]] void ThrowMissingData() const;
};
