#pragma once

#include <boost/describe/enum.hpp>

namespace engine {

/// The languages that a device can be set to. Settings store the number, so new ones go at the end.
BOOST_DEFINE_ENUM_CLASS(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech,
                        Danish, Dutch, English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian,
                        Icelandic, Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish,
                        Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai,
                        Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown)

} // namespace engine

using engine::SystemLanguage;
