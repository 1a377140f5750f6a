#pragma once

#include <string>
#include <string_view>

namespace korvex::mainwindow {

/// The version as the information panel shows it: "版本：5.0.232".
std::string VersionText();

/// The feedback mail link: the address and a subject made of the title and the three-part
/// version, not percent-encoded.
std::string FeedbackMailLink();

/// The maker's page on the microblog service.
inline constexpr std::string_view kWeiboAddress = "https://weibo.example/korvex";
/// The home page of the online payment site the sponsor window links to.
inline constexpr std::string_view kPaymentSiteAddress = "https://pay.example/";

/// The captions of the panel's lines about the maker.
inline constexpr std::string_view kAuthorLine = "作者：Korvex 开发组";
inline constexpr std::string_view kEmailCaption = "电邮：kf@korvex.test";
inline constexpr std::string_view kWeiboCaption = "微博：@Korvex开发组";

/// The help text of `T_SM`, the shortcut list of `T_KJJ` and the rights notice of `T_BQ`, broken
/// by hand to the boxes' width, every line ending in CR LF.
std::string_view HelpText();
std::string_view ShortcutList();
std::string_view RightsNotice();

/// The sponsor window's account line and the supporters listed in its `Text1`.
inline constexpr std::string_view kSponsorAccountLine =
    "第三方支付平台（统一账号：pay@korvex.example）：";
std::string_view SupporterList();

}  // namespace korvex::mainwindow
