// The forms of one address: stored (history, cache), shown (address box) and written into a
// shortcut file; and which addresses may open without the user typing them.
#include "AddressText.h"

#include <gtest/gtest.h>

namespace {

struct FormsCase {
    const char* name;
    QString address;
    QString stored;
    QString shown;
    QString shortcut;
};

class AddressFormsTest : public ::testing::TestWithParam<FormsCase> {};

TEST_P(AddressFormsTest, EachFormKeepsTheSamePage) {
    EXPECT_EQ(storedAddress(GetParam().address), GetParam().stored);
    EXPECT_EQ(shownAddress(GetParam().address), GetParam().shown);
    EXPECT_EQ(shortcutAddress(GetParam().address), GetParam().shortcut);
    // Every form names the same page again.
    for (const QString& form : {GetParam().stored, GetParam().shortcut})
        EXPECT_EQ(storedAddress(form), GetParam().stored) << form.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, AddressFormsTest,
    ::testing::Values(
        FormsCase{"Ascii", "http://a.example/x?q=1#f", "http://a.example/x?q=1#f",
                  "http://a.example/x?q=1#f", "http://a.example/x?q=1#f"},
        FormsCase{"GbkChinese", "http://a.example/中文?q=北京",
                  "http://a.example/%E4%B8%AD%E6%96%87?q=%E5%8C%97%E4%BA%AC",
                  "http://a.example/中文?q=北京", "http://a.example/中文?q=北京"},
        FormsCase{"Koeln", "http://a.example/K%C3%B6ln.html", "http://a.example/K%C3%B6ln.html",
                  "http://a.example/Köln.html", "http://a.example/K%C3%B6ln.html"},
        FormsCase{"Hangul", "http://a.example/한국", "http://a.example/%ED%95%9C%EA%B5%AD",
                  "http://a.example/한국", "http://a.example/%ED%95%9C%EA%B5%AD"},
        FormsCase{"Emoji", "http://a.example/😀", "http://a.example/%F0%9F%98%80",
                  "http://a.example/😀", "http://a.example/%F0%9F%98%80"},
        FormsCase{"EscapesStay", "http://a.example/a%20b%25c%2F", "http://a.example/a%20b%25c%2F",
                  "http://a.example/a b%25c%2F", "http://a.example/a%20b%25c%2F"},
        FormsCase{"NoPassword", "http://user:secret@a.example/", "http://a.example/",
                  "http://user@a.example/", "http://a.example/"},
        FormsCase{"ChineseHost", "http://例子.cn/", "http://xn--fsqu00a.cn/", "http://例子.cn/",
                  "http://例子.cn/"},
        FormsCase{"NoAddress", "not an address", "not an address", "not an address",
                  "not an address"}),
    [](const auto& info) { return std::string(info.param.name); });

struct HostCase {
    const char* name;
    QString ace;
    QString shown;
};

class ShownHostTest : public ::testing::TestWithParam<HostCase> {};

TEST_P(ShownHostTest, LookalikesKeepTheirXnForm) {
    EXPECT_EQ(shownHost(GetParam().ace), GetParam().shown);
    // The address box and the properties show the host the same way.
    EXPECT_EQ(shownAddress("https://" + GetParam().ace + "/p"),
              "https://" + GetParam().shown + "/p");
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, ShownHostTest,
    ::testing::Values(HostCase{"Latin", "www.example.com", "www.example.com"},
                      HostCase{"Chinese", "xn--fsqu00a.xn--fiqs8s", "例子.中国"},
                      HostCase{"Japanese", "xn--wgv71a119e.jp", "日本語.jp"},
                      HostCase{"Korean", "xn--3e0bk47br7k.com", "한국어.com"},
                      HostCase{"Russian", "xn--80adxhks.xn--p1ai", "москва.рф"},
                      HostCase{"Greek", "xn--vxaejoc4c.gr", "κόσμοσ.gr"},
                      HostCase{"MixedCyrillicLatin", "xn--pple-43d.com", "xn--pple-43d.com"},
                      HostCase{"CyrillicLookalike", "xn--80ak6aa92e.com", "xn--80ak6aa92e.com"},
                      HostCase{"GreekLookalike", "xn--mxa1ag.com", "xn--mxa1ag.com"}),
    [](const auto& info) { return std::string(info.param.name); });

struct SchemeCase {
    const char* name;
    QString address;
    bool opens;
};

class WebAddressTest : public ::testing::TestWithParam<SchemeCase> {};

TEST_P(WebAddressTest, OnlyWebAddressesOpenUntyped) {
    EXPECT_EQ(isWebAddress(GetParam().address), GetParam().opens);
}

INSTANTIATE_TEST_SUITE_P(Schemes, WebAddressTest,
                         ::testing::Values(SchemeCase{"Http", "http://a/", true},
                                           SchemeCase{"HTTPS", "HTTPS://a/", true},
                                           SchemeCase{"Ftp", "ftp://a/f", true},
                                           SchemeCase{"File", "file:///tmp/a.html", true},
                                           SchemeCase{"NoScheme", "www.example.com", true},
                                           SchemeCase{"AboutBlank", "About:Blank", true},
                                           SchemeCase{"AboutOther", "about:config", false},
                                           SchemeCase{"Javascript", " JavaScript:alert(1)", false},
                                           SchemeCase{"Data", "data:text/html,<b>x</b>", false},
                                           SchemeCase{"Vbscript", "vbscript:msgbox(1)", false},
                                           SchemeCase{"ViewSource", "view-source:http://a/", false},
                                           SchemeCase{"Chrome", "chrome://settings", false},
                                           SchemeCase{"Empty", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
