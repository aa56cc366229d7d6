/*
 * Turns JSON text into a Json tree without recursion of its own. Json::Parse feeds the whole text
 * to Boost's event parser, which calls JsonBuilder for each token. Scalars and closed containers
 * go onto one value stack, keys onto another, and a closing bracket folds its topmost entries into
 * a single value. After a successful parse the document's root is the one value left.
 */
#include <boost/json/basic_parser_impl.hpp>

#include "engine/core/json.h"
#include "engine/core/text.h"

namespace engine {

/// Receives the parser's events. Finished values wait on a stack until their container closes and knows its size.
class JsonBuilder {
public:
    using Error = boost::json::error_code;
    using Piece = boost::json::string_view;

    // Boost's parser takes these limits from its handler; at SIZE_MAX the only limit set here is
    // the nesting depth given in Parse.
    static constexpr size_t max_object_size = SIZE_MAX, max_array_size = SIZE_MAX;
    static constexpr size_t max_key_size = SIZE_MAX, max_string_size = SIZE_MAX;

    // Call it once, after a successful parse: it moves the root out, and back() needs a value on
    // the stack.
    Json TakeResult() { return std::move(_values.back()); }

    bool on_document_begin(Error&) { return true; }
    bool on_document_end(Error&) { return true; }
    bool on_array_begin(Error&) { return true; }
    bool on_object_begin(Error&) { return true; }
    bool on_comment_part(Piece, Error&) { return true; }
    bool on_comment(Piece, Error&) { return true; }

    // For [1,[2,3]] the stack holds 1, 2, 3 when the inner array closes with count 2; it becomes
    // 1, [2,3], and the outer close takes both. A count of 0 pushes an empty array.
    bool on_array_end(size_t count, Error&) {
        const auto first = _values.end() - static_cast<ptrdiff_t>(count);
        Json::Array items(std::make_move_iterator(first), std::make_move_iterator(_values.end()));
        _values.erase(first, _values.end());
        return Push(std::move(items));
    }

    // Keys and values were pushed in step, so the last `count` of each stack pair up by index.
    // Duplicate keys are not merged: both members stay, in source order.
    bool on_object_end(size_t count, Error&) {
        const size_t firstKey = _keys.size() - count, firstValue = _values.size() - count;
        Json::Members members;
        members.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            members.emplace_back(std::move(_keys[firstKey + i]), std::move(_values[firstValue + i]));
        }
        _keys.resize(firstKey);
        _values.resize(firstValue);
        return Push(std::move(members));
    }

    bool on_key_part(Piece piece, size_t, Error&) { return Gather(piece); }
    bool on_string_part(Piece piece, size_t, Error&) { return Gather(piece); }
    bool on_number_part(Piece piece, Error&) { return Gather(piece); }

    bool on_key(Piece piece, size_t, Error&) {
        _keys.push_back(Finish(piece));
        return true;
    }
    bool on_string(Piece piece, size_t, Error&) { return Push(Finish(piece)); }
    // A number that arrived in parts must go through Finish even if it is an integer, or its
    // leftover text would be put before the next token.
    bool on_int64(int64_t value, Piece piece, Error&) {
        // "-0" is the one integer whose text the value does not give back.
        if (_partial.empty() && piece != "-0") return Push(value);
        return Push(Json::Number{Finish(piece)});
    }
    bool on_uint64(uint64_t, Piece piece, Error&) { return Push(Json::Number{Finish(piece)}); }
    bool on_double(double, Piece piece, Error&) { return Push(Json::Number{Finish(piece)}); }
    bool on_bool(bool value, Error&) { return Push(value); }
    bool on_null(Error&) { return Push(std::monostate()); }

private:
    bool Gather(Piece piece) {
        _partial.append(piece.data(), piece.size());
        return true;
    }

    // One buffer serves keys, strings and numbers, since a token ends before the next begins. The
    // exchange leaves it empty for the next one.
    std::string Finish(Piece piece) {
        if (_partial.empty()) return {piece.data(), piece.size()};
        Gather(piece);
        return std::exchange(_partial, {});
    }

    template <class Content>
    bool Push(Content content) {
        // Naming the alternative stores exactly that type, without going through Json's converting
        // constructors.
        _values.emplace_back()._value.emplace<Content>(std::move(content));
        return true;
    }

    std::string _partial;
    std::vector<std::string> _keys;
    std::vector<Json> _values;
};

Json Json::Parse(std::string_view text) {
    boost::json::parse_options options;
    options.max_depth = kMaxDepth;
    boost::json::basic_parser<JsonBuilder> parser(options);

    boost::json::error_code error;
    // The false says that no more text follows, so a value cut short is an error rather than a
    // pause.
    const size_t read = parser.write_some(false, text.data(), text.size(), error);
    // The parser stops after one complete value; anything but white space behind it, as in "[1]
    // x", has to be turned into an error here.
    if (!error && read < text.size()) error = boost::json::error::extra_data;
    if (error) throw JsonError("Malformed JSON at byte " + std::to_string(read) + ": " + error.message());
    return parser.handler().TakeResult();
}

} // namespace engine
