// The table lives here, beyond the folders the check reads.
inline constexpr wchar_t restDay[] = L"今日休息";
