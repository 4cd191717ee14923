// The member-data client against a local HTTP server: what it sends, the tracking number it takes back,
// and every way an answer can fail to carry one.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "suite/CurrentUser.h"
#include "suite/MemberDataClient.h"
#include "support/LocalHttpServer.h"

namespace {

using suite::MemberDataClient;
using testsupport::LocalHttpServer;

// Fills in the claim that the tests send. The hospital name has blanks, an ampersand and a letter
// outside ASCII, so that the encoding of form fields is put to work.
void Describe(MemberDataClient& c) {
    c.MemberPIN = "01-234567890-1";
    c.MemberPINDigits = "012345678901";
    // The same number as MemberPIN with the dashes taken out; both forms are sent.
    c.TotalActualCharges = rt::Money::FromDouble(15250.5);
    c.TotalClaimAmount = rt::Money::FromDouble(9000);
    c.ClaimKind = 1;
    c.HCICode = "H12345678";
    c.HCIName = "ST. NIÑO & SONS HOSPITAL";
}

TEST(MemberDataClient, SendsTheClaimAsFormFieldsAndReturnsTheTrackingNumberAsWritten) {
    LocalHttpServer server(200, "Message=ok\r\nTrackingNumber=2024-0001-23\r\n");
    MemberDataClient client(server.Address());
    Describe(client);
    // This call makes the request and waits for the answer. LastError tells about that call, so it
    // is read afterwards.
    EXPECT_EQ(client.ClientTrackingNumber(), "2024-0001-23");
    EXPECT_EQ(client.LastError(), "");
    server.Stop();
    // One body means that one call sends one request.
    ASSERT_EQ(server.Bodies().size(), 1u);
    const std::string body = server.Bodies()[0];
    // The fields are looked for one by one, so their order is left open. Amounts go out without
    // padding: 15250.5 and 9000, not 9000.00. In the name a blank becomes %20, the ampersand %26,
    // since a bare one would end the field, and Ñ its two UTF-8 bytes %C3%91.
    for (const char* field :
         {"MemberPIN=01-234567890-1", "MemberPINDigits=012345678901", "TotalActualCharges=15250.5",
          "TotalClaimAmount=9000", "ClaimKind=1", "HCICode=H12345678",
          "HCIName=ST.%20NI%C3%91O%20%26%20SONS%20HOSPITAL"})
        EXPECT_NE(body.find(field), std::string::npos) << field << " in " << body;
}

// One answer of the service and the words that the client's error must contain for it.
struct Failure {
    const char* name;
    int status;
    const char* body;
    const char* reason; // part of LastError
};
// An HTTP error has to be reported by its status even when the body has a message. With status 200
// the service's own message is the reason if there is one; otherwise the text says that the number
// is missing. A number made of blanks counts as missing.
const Failure kFailures[] = {
    {"http error", 500, "Message=database offline\n", "HTTP 500"},
    {"not found", 404, "", "HTTP 404"},
    {"empty number", 200, "TrackingNumber=\n", "no tracking number"},
    {"blank number", 200, "TrackingNumber=   \n", "no tracking number"},
    {"no number line", 200, "Message=member not found\n", "member not found"},
    {"empty answer", 200, "", "no tracking number"},
};

// Every case gets its own server and client, so no error text is left over from the case before.
TEST(MemberDataClient, AnAnswerWithoutANumberGivesNoneAndSaysWhy) {
    for (const Failure& f : kFailures) {
        LocalHttpServer server(f.status, f.body);
        MemberDataClient client(server.Address());
        Describe(client);
        EXPECT_EQ(client.ClientTrackingNumber(), "") << f.name;
        EXPECT_NE(client.LastError().find(f.reason), std::string::npos) << f.name << ": " << client.LastError();
    }
}

// An answer far larger than the few lines the service writes is read no further and gives no number, even
// when a number stands at its start.
TEST(MemberDataClient, AnAnswerAboveTheBoundGivesNoNumber) {
    // The first line alone would be a good answer. The megabyte of digits after it takes the body
    // to sixteen times the 64 KB bound, and the whole answer must then be refused.
    LocalHttpServer huge(200, "TrackingNumber=2024004277000001\n" + std::string(1024 * 1024, '7'));
    MemberDataClient client(huge.Address());
    Describe(client);
    EXPECT_EQ(client.ClientTrackingNumber(), "");
    EXPECT_NE(client.LastError().find("larger than 64 KB"), std::string::npos) << client.LastError();

    // About a thousand bytes of trailing blanks stay under the bound, so size alone decides
    // between the two answers.
    LocalHttpServer small(200, "TrackingNumber=2024004277000001\n" + std::string(1000, ' '));
    MemberDataClient fine(small.Address());
    Describe(fine);
    EXPECT_EQ(fine.ClientTrackingNumber(), "2024004277000001");
}

TEST(MemberDataClient, AServiceThatIsDownOrHangsGivesNoNumber) {
    std::string down;
    {
        // The inner block ends the server's life but keeps its address, which gives an address
        // where nothing listens.
        LocalHttpServer server(200, "TrackingNumber=1\n");
        down = server.Address();
    } // stopped: the port refuses
    MemberDataClient refused(down);
    EXPECT_EQ(refused.ClientTrackingNumber(), "");
    EXPECT_NE(refused.LastError().find("did not answer"), std::string::npos) << refused.LastError();

    // The server holds its answer for 3 seconds while the client is told to wait 1 second.
    LocalHttpServer slow(200, "TrackingNumber=1\n", std::chrono::milliseconds(3000));
    MemberDataClient hurried(slow.Address(), 1);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(hurried.ClientTrackingNumber(), "");
    // A return before 2.9 seconds shows that the client gave up by itself and did not sit out the
    // delayed answer.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2900));
    EXPECT_NE(hurried.LastError().find("did not answer"), std::string::npos) << hurried.LastError();
}

TEST(MemberDataClient, TheServiceAddressAndTimeOutComeFromMedicareConf) {
    namespace fs = std::filesystem;
    // The process number in the name keeps test runs going on at the same time out of each other's
    // folder.
    const fs::path folder = fs::temp_directory_path() / ("medicare-conf-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    suite::CurrentUser::SetProgramFolder(folder.string());

    // There is no medicare.conf in the folder yet, so the client has no address. Asking it for a
    // number fails with an error that names the missing setting.
    MemberDataClient none;
    EXPECT_FALSE(none.Configured());
    EXPECT_EQ(none.ClientTrackingNumber(), "");
    EXPECT_NE(none.LastError().find("MemberDataService"), std::string::npos);

    // The key is written in lower case with blanks around it and around the value, and must be
    // recognised and trimmed. The stream is a temporary, so the file is closed at the end of this
    // statement, before the next client looks for it.
    std::ofstream(folder / "medicare.conf") << "DataFolder=/srv/medicare\n"
                                               " memberdataservice = https://phic.example/check \n"
                                               "MemberDataTimeout=12\n";
    MemberDataClient set;
    EXPECT_TRUE(set.Configured());
    EXPECT_EQ(set.ServiceAddress(), "https://phic.example/check");
    EXPECT_EQ(set.TimeoutSeconds(), 12);

    // The program folder is set for the whole process, not for one client, so it is put back for
    // later tests. The checks above are EXPECT, not ASSERT, so a failed one still reaches this
    // clean-up.
    suite::CurrentUser::SetProgramFolder("");
    fs::remove_all(folder);
}

} // namespace
