#include "base/Log.h"

using namespace loom;

namespace
{

TEST(Log, SecretsAreReplacedByAWordForWhatTheyWere)
{
    struct Row {
        const char* text;
        const char* redacted;
    };
    for (const Row& row : {
             // addresses
             Row{"GET https://shop.example/cart/c/x?key=4f2a done", "GET https://shop.example/cart/c/x done"},
             Row{"<https://shop.example/a#token>", "<https://shop.example/a>"},
             Row{"\"https://shop.example/a?b=c\"", "\"https://shop.example/a\""},
             Row{"loomstreet://auth?code=abc&state=def", "loomstreet://auth"},
             Row{"gid://shopify/Cart/Z2NwLXVz?key=77aa missing", "gid://shopify/Cart/Z2NwLXVz missing"},
             Row{"https://jane:pa55@shop.example/a", "https://[user]@shop.example/a"},
             // people
             Row{"sign-in of jane.o+shop@mail.example.com failed", "sign-in of [e-mail] failed"},
             // headers
             Row{"Authorization: Bearer abc.def", "Authorization: [secret]"},
             Row{"bearer abc.def-ghi==", "bearer [token]"},
             Row{"Cookie: session=abc; theme=dark", "Cookie: [secret]"},
             Row{"X-Shopify-Storefront-Access-Token: abc123", "X-Shopify-Storefront-Access-Token: [secret]"},
             // named values
             Row{R"({"appToken":"abc","name":"Jane"})", R"({"appToken":[secret],"name":"Jane"})"},
             Row{R"("{\"appToken\":\"abc\",\"n\":1}")", R"("{\"appToken\":[secret],\"n\":1}")"},
             Row{R"({"code":123456,"loginCode":"a1b2c3"})", R"({"code":[secret],"loginCode":[secret]})"},
             Row{"code=4ZX9-kk&code_verifier=abcd&oauth_code=e5f6",
                 "code=[secret]&code_verifier=[secret]&oauth_code=[secret]"},
             Row{"the code 123456 was refused", "the code [secret] was refused"},
             Row{"key=4f2a;otp: 1234", "key=[secret];otp: [secret]"},
             // anything long and random
             Row{"saw 0f3a9c0f3a9c0f3a9c0f3a9c0f3a9c0f", "saw [token]"},
             Row{"eyJ0.eyJzdWIiOiIxMjM0NTY3ODkwIiwibmFtZSI6Ikpv.c2lnbmF0dXJlLW9mLXRoZS10b2tlbi0xMjM0",
                 "eyJ0.[token].[token]"},
         })
        EXPECT_EQ(redacted(QString::fromUtf8(row.text)), QString::fromUtf8(row.redacted));
}

TEST(Log, OrdinarySentencesStay)
{
    for (const char* const text : {
             "secrets are kept in files",
             "lst_wishlist.json does not decode: lines[2].cost: expected an object",
             "customer.appToken: expected a text",
             "http 401 REAUTH Sign in again.",
             "code: REAUTH, status code: 404, exit code 1",
             R"({"countryCode":"US","currencyCode":"EUR","code":"RATE_LIMITED"})",
             "https://shop.example/collections/new-in/products/silk-dress 200 in 12 ms",
             "cannot write /home/jane/.local/share/LOOMSTREET/lst_wishlist.json: No space left on device",
             "loaded 48 products @ 3.2 ms each; what now? #1",
             "a handle such as the-very-long-name-of-a-silk-evening-dress-in-ivory",
             "Żółta sukienka — 48 000 ¥",
         })
        EXPECT_EQ(redacted(QString::fromUtf8(text)), QString::fromUtf8(text));
}

TEST(Log, AHugeMessageIsRedactedWholeAndSoon)
{
    const QString noise(200'000, QLatin1Char('a'));
    const QString text = QStringLiteral("%1 appToken=abc %1. jane@mail.example %2 \"password\":\"%1\\n%1\" %3 key=4f2a")
                             .arg(noise, QStringLiteral("a-").repeated(100'000), QString(200'000, QLatin1Char('"')));
    const QString result = redacted(text);
    EXPECT_TRUE(result.contains(QStringLiteral("a appToken=[secret] a")));
    EXPECT_TRUE(result.contains(QStringLiteral(". [e-mail] a")));
    EXPECT_TRUE(result.contains(QStringLiteral("- \"password\":[secret] \"")));
    EXPECT_TRUE(result.endsWith(QStringLiteral("\" key=[secret]")));
}

TEST(Log, MessagesOfTheProcessAreWrittenRedacted)
{
    testing::internal::CaptureStderr();
    const QtMessageHandler before = qInstallMessageHandler(nullptr);
    installRedactingLog();
    qCWarning(logNet) << QStringLiteral(R"({"appToken":"abc"})") << QUrl(QStringLiteral("https://a.example/b?key=1"));
    qInstallMessageHandler(before);
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_THAT(written, testing::MatchesRegex(".*[0-9:.]+ warning loomstreet.net: \"\\{.*appToken.*\\[secret\\].* "
                                               "QUrl\\(\"https://a.example/b\"\\)\n"));
    EXPECT_EQ(written.find("abc"), std::string::npos);
}

} // namespace
