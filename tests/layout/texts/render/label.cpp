// The literals below hold Chinese characters, each found once, at the line it starts on.
constexpr wchar_t plain[] = L"今日休息";
constexpr char eight[] = u8"已赚";
constexpr wchar_t comma = L'，';
constexpr wchar_t escaped[] = L"\u4eca\u65e5";
constexpr char raw[] = R"x(a ")" and // 加班
)x";
constexpr wchar_t after[] = L"rmb" /* 不是 */ L"天"; // only the second
