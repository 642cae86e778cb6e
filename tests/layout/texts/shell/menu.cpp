// Nothing here is a literal: "隐藏" in a line comment, and a quote " that opens nothing.
/* A block comment: "显示", a lone ' and a // that is no comment of its own.
   It ends on its second line: */
constexpr int thousand = 1'000'000; // digit separators are no character literals
constexpr wchar_t quote = L'"';
constexpr wchar_t apostrophe = '\'';
constexpr char path[] = "a//b/*c*/"; // neither starts a comment
constexpr char escaped[] = "say \"hi\" // \\";
constexpr char raw[] = R"delimiter(")" /* "quiet" */ )delimiter";
constexpr wchar_t word[] = L"\u2026 and \u201c\u201d"; // not Chinese
