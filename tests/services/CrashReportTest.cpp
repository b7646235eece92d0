#include "services/CrashReport.h"

#include "base/JsonReader.h"
#include "services/DeviceFacts.h"
#include "services/ReportScrubbing.h"

#include "support/Json.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

using namespace loom;

namespace
{

const QDateTime aliveLast{QDate(2025, 3, 9), QTime(8, 7, 6), Qt::UTC};

TEST(CrashReport, TellsOfTheRunWhatItsMarkHolds)
{
    struct Row {
        const char* mark;
        const char* details;
    };
    for (const Row& row : {
             Row{R"({"version": "1.4.2", "build": 312, "startedAt": "2025-03-09T07:07:06.500Z"})",
                 R"({"previousVersion": "1.4.2", "previousBuild": 312, "startedAt": "2025-03-09T07:07:06.500Z",
                     "ranSeconds": 3599})"},
             Row{R"({"version": "1.4.2", "build": "312b", "startedAt": "2025-03-09T08:07:07Z"})",
                 R"({"previousVersion": "1.4.2", "previousBuild": "312b", "startedAt": "2025-03-09T08:07:07.000Z"})"},
             Row{R"({"version": "jane@mail.example", "build": ["/home/jane"], "startedAt": "token=abc"})", "{}"},
             Row{R"({"version": {}, "build": null, "startedAt": 4, "exception": "x"})", "{}"},
             Row{"{}", "{}"},
         }) {
        const CrashReport report = abnormalExit(json(row.mark).toObject(), QString(), aliveLast);
        EXPECT_EQ(report.payload, json(row.details).toObject()) << row.mark;
        EXPECT_EQ(report.kind, QStringLiteral("abnormal_exit"));
        EXPECT_EQ(report.summary, QStringLiteral("App did not quit normally"));
        EXPECT_EQ(report.count, 1);
    }
    const CrashReport said = abnormalExit({}, QStringLiteral("no silk"), {});
    EXPECT_EQ(said.payload, json(R"({"exception": "no silk"})").toObject());
}

TEST(CrashReport, APayloadIsSentWholeUpToItsLimit)
{
    const CrashSender sender{.appVersion = QStringLiteral("1.4.3"),
                             .build = 313,
                             .os = QStringLiteral("Loom OS 12"),
                             .visitorID = QStringLiteral("visitor-1"),
                             .device = toJson(DeviceFacts{QStringLiteral("Jacquard"), QStringLiteral("arm64"), false})};
    CrashReport report = abnormalExit({}, QString(), {});
    const qsizetype frame = bytes(QJsonObject{{QStringLiteral("exception"), QString()}}).size();
    for (const qsizetype size : {maximumCrashPayload, maximumCrashPayload + 1}) {
        // A letter of two bytes: the limit is one of bytes.
        const QString text = QString(size - frame - 2, QLatin1Char('a')) + QStringLiteral("ł");
        report.payload = {{QStringLiteral("exception"), text}};
        ASSERT_EQ(bytes(report.payload).size(), size);
        const QJsonObject truncated{{QStringLiteral("truncated"), true}, {QStringLiteral("device"), sender.device}};
        EXPECT_EQ(crashEnvelope(report, sender),
                  QJsonObject({{QStringLiteral("platform"), QStringLiteral("macos")},
                               {QStringLiteral("appVersion"), QStringLiteral("1.4.3")},
                               {QStringLiteral("build"), 313},
                               {QStringLiteral("os"), QStringLiteral("Loom OS 12")},
                               {QStringLiteral("kind"), QStringLiteral("abnormal_exit")},
                               {QStringLiteral("summary"), QStringLiteral("App did not quit normally")},
                               {QStringLiteral("count"), 1},
                               {QStringLiteral("visitorId"), QStringLiteral("visitor-1")},
                               {QStringLiteral("device"), json(R"({"processor": "Jacquard", "architecture": "arm64",
                                                                   "translated": false})")},
                               {QStringLiteral("payload"), size > maximumCrashPayload ? truncated : report.payload}}));
    }
}

TEST(CrashReport, OfTheReportsThatWaitABrokenOneIsLeftOut)
{
    const std::vector<CrashReport> reports{abnormalExit({}, QStringLiteral("no silk"), {}),
                                           {.kind = QStringLiteral("hang"),
                                            .summary = QStringLiteral("It hung"),
                                            .count = 7,
                                            .payload = {},
                                            .attempts = 2}};
    const QJsonValue list = toJson(reports);
    const auto decoded = [](const QJsonValue& value) {
        auto read = decodeJson(bytes(value), decodeCrashReports);
        return read ? *std::move(read) : std::vector<CrashReport>();
    };
    EXPECT_EQ(decoded(list), reports);
    for (const auto& [path, value] : std::initializer_list<std::pair<const char*, QJsonValue>>{
             {"[0].kind", 4}, {"[0].payload", QJsonValue::Null}, {"[0].count", QJsonValue::Undefined}, {"[0]", true}})
        EXPECT_EQ(decoded(changed(list, QString::fromLatin1(path), value)), std::vector{reports[1]}) << path;
    EXPECT_EQ(decoded(json(R"({"kind": "x"})")), std::vector<CrashReport>());
}

TEST(CrashReport, TheProcessorsBrandIsReadInTheWordsOfEveryKernel)
{
    EXPECT_EQ(processorBrand("processor\t: 0\nvendor_id\t: L\nmodel name\t: Loom(R)  Jacquard 7 @ 2 GHz\ncpu\t: x\n"),
              QStringLiteral("Loom(R) Jacquard 7 @ 2 GHz"));
    EXPECT_EQ(processorBrand("processor\t: 0\nHardware\t: Shuttle\n\nModel\t\t: Loom 4 Rev 1.2\n"),
              QStringLiteral("Loom 4 Rev 1.2"));
    EXPECT_EQ(processorBrand("cpu : POWER9\n"), QStringLiteral("POWER9"));
    EXPECT_EQ(processorBrand("model name"), QString());
    EXPECT_EQ(processorBrand("model name: " + QByteArray(5000, 'x')).size(), 120);
    EXPECT_FALSE(readDeviceFacts().architecture.isEmpty());
}

TEST(ReportScrubbing, NothingPrivateLeavesInATextAndWhatHelpsDoes)
{
    struct Row {
        const char* text;
        const char* scrubbed;
    };
    for (const Row& row : {
             // paths
             Row{"cannot write /home/jane/.local/share/LOOMSTREET/a b.json: No space left on device",
                 "cannot write [path]: No space left on device"},
             Row{R"(QFile("/home/jane/Jane's taxes.pdf") is open)", R"(QFile("[path]") is open)"},
             Row{"in /srv/people/jane/x and more", "in [path]"},
             Row{"in /SRV/people/jane", "in [path]"},
             Row{"no room for /srv/people/jane/x, token: Qm9vZ2ll", "no room for [path]: [secret]"},
             Row{"/srv/people/janet is somebody else", "/srv/people/janet is somebody else"},
             Row{"~/Documents/x, /root", "[path]"},
             Row{"no such file: /root", "no such file: [path]"},
             Row{"$HOME/x", "[path]"},
             Row{"file:///home/jane/My Documents/x", "[address]"},
             Row{"/run/media/jane/stick/x", "[path]"},
             Row{"cannot open %2Fhome%2Fjane%2Ftaxes.pdf", "cannot open [path]"},
             Row{R"({"file":"\/srv\/people\/jane\/x"})", R"({"file":"[path]"})"},
             Row{R"({"next":"https:\/\/shop.example\/a?sig=abc"})", R"({"next":"[address]"})"},
             // addresses
             Row{"GET https://jane:pa55@shop.example/cart/c/x?key=4f2a#y failed", "GET [address] failed"},
             Row{"loomstreet://auth?code=abc&state=def was refused", "[address] was refused"},
             Row{"gid://shop/Cart/Z2NwLXVz?key=77aa", "[address]"},
             Row{"from shop.example:8443/account/orders?page=2 on", "from [address] on"},
             Row{"peer 192.168.178.23 closed, peer fe80::1ff:fe23:4567:890a too",
                 "peer [address] closed, peer [address] too"},
             // people
             Row{"sign-in of jane.o+shop@mail.example.com failed for łukasz@poczta.example",
                 "sign-in of [e-mail] failed for [e-mail]"},
             Row{"jane@intranet", "[e-mail]"},
             Row{"jane%40mail.example", "[e-mail]"},
             Row{"zoe\u0308@mail.example", "[e-mail]"},
             Row{"ja\u200bne@mail.example\u202e", "[e-mail]"},
             Row{"card 4111 1111 1111 1111 refused", "card [number] refused"},
             // secrets
             Row{R"({"appToken":"abc","code":123456,"n":1})", R"({"appToken":[secret],"code":[secret],"n":1})"},
             Row{"Authorization: Bearer abc.def", "Authorization: [secret]"},
             Row{R"(body {"password":"my long pass)", R"(body {"password":[secret])"},
             Row{"saw aGVsbG8/d29ybGQ+Zm9vYmFyMTIz== there", "saw [token] there"},
             Row{"saw gq0bZ4mXv1lT9sYkR2dP", "saw [token]"},
             Row{"saw 0f3a9c0f3a9c0f3a9c0f3a9c0f3a9c0f", "saw [token]"},
             // what helps
             Row{"uncaught exception loom::NotFound: lines[2].cost: expected an object",
                 "uncaught exception loom::NotFound: lines[2].cost: expected an object"},
             Row{"ASSERT: \"index < size\" in file ./src/catalog/Product.cpp, line 412",
                 "ASSERT: \"index < size\" in file ./src/catalog/Product.cpp, line 412"},
             Row{"std::bad_alloc after 08:07:06 in libQt6Core.so.6, version 1.4.2",
                 "std::bad_alloc after 08:07:06 in libQt6Core.so.6, version 1.4.2"},
             Row{"a\x01\x1b[31mb\nc", "a  [31mb\nc"},
             Row{"", ""},
         })
        EXPECT_EQ(scrubbed(QString::fromUtf8(row.text), QStringLiteral("/srv/people/jane")),
                  QString::fromUtf8(row.scrubbed))
            << row.text;
}

TEST(ReportScrubbing, AHugeTextIsCutBetweenWordsAndSoon)
{
    const QString secret = QStringLiteral("jane@mail.example");
    for (const QString& noise :
         {QStringLiteral("a"), QStringLiteral("a."), QStringLiteral("a@"), QStringLiteral("/a"), QStringLiteral("\""),
          QStringLiteral("a:"), QStringLiteral("1."), QStringLiteral("Aa1/"), QStringLiteral("token=\""),
          QStringLiteral("/home/"), QStringLiteral("0 "), QStringLiteral("\\\""), QStringLiteral("::")}) {
        const QString text = noise.repeated(1'000'000 / noise.size());
        const QString result = scrubbed(text + secret, QStringLiteral("/home/jane"));
        EXPECT_LE(result.size(), maximumReportText);
        // At every place where the cut can fall.
        for (qsizetype room = 1; room < secret.size(); ++room) {
            const QString padded = QString(maximumReportText - room - 1, QLatin1Char('x')) + QLatin1Char(' ') + secret;
            EXPECT_FALSE(scrubbed(padded, {}).contains(QStringLiteral("j"))) << room;
        }
    }
}

} // namespace
