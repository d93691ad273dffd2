#include "shared/content/pos_failure_copy.h"

#include "shared/content/failure_kinds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

using norvek::content::PlatformFailure;
using norvek::content::PosCopy;
using norvek::content::PosFailureCopy;
using norvek::content::StateFailure;
using norvek::content::TransportFailure;
using norvek::core::FormatError;
using norvek::core::PosException;

namespace {

const QString kUnexpected = PosFailureCopy::unexpected("update products");
const QString kTrouble = "Norvek is having trouble and could not update products. Wait a minute, then try again.";

template <class E>
QString describe(E error) {
    return PosFailureCopy::describe(std::make_exception_ptr(error), "update products");
}

class BareFailure : public std::exception {};

}  // namespace

TEST(PosFailureCopy, SentencesByStatus) {
    struct Case {
        int status;
        const char* action;
        QString expected;
    } cases[] = {
        {401, "update products",
         "Norvek did not accept this terminal while trying to update products. Sign in again. If it keeps "
         "happening, ask a manager to check in Backoffice under Devices that this device is still active."},
        {403, "update products", "You do not have permission to update products. Ask a manager for help."},
        {404, "update products",
         "Norvek could not find what is needed to update products. It may have been removed or changed in "
         "Backoffice. Sync this terminal to get the latest details, then try again."},
        {409, "sync this terminal",
         "This changed on another device before you could sync this terminal. Wait a minute, then try again. If "
         "it keeps happening, contact Norvek support."},
        {409, "update products",
         "This changed on another device before you could update products. Sync this terminal to get the latest "
         "details, then try again."},
        {413, "update products", "That is too large to update products. Use a smaller file or fewer items."},
        {429, "update products",
         "Too many requests to update products. This is a short pause, not a sign-out. Wait a minute, then try again."},
        {400, "update products", kUnexpected},
        {402, "update products", kUnexpected},
        {405, "update products", kUnexpected},
        {422, "update products", kUnexpected},
        {499, "update products", kUnexpected},
        {500, "update products", kTrouble},
        {502, "update products", kTrouble},
        {503, "update products", kTrouble},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(PosFailureCopy::forStatus(c.status, c.action), c.expected);
    }
}

TEST(PosFailureCopy, SentencesByFailureKind) {
    EXPECT_EQ(
        PosFailureCopy::unreachable("update products"),
        "Could not reach Norvek to update products. Check this device\u2019s internet connection, then try again.");
    EXPECT_EQ(PosFailureCopy::connectionDropped("check the PIN"),
              "The connection to Norvek dropped while trying to check the PIN. Check the internet connection, then "
              "try again.");
    EXPECT_EQ(PosFailureCopy::timedOut("check the PIN"),
              "Norvek took too long to check the PIN. Check the internet connection, then try again.");
    EXPECT_EQ(PosFailureCopy::invalidResponse("record the print"),
              "Norvek sent a reply this POS could not read while trying to record the print. Wait a minute, then try "
              "again. If it keeps happening, install any POS update shown on this terminal or contact Norvek support.");
    EXPECT_EQ(
        PosFailureCopy::unexpected("record the print"),
        "Could not record the print. Try again. If it keeps happening, restart the POS or contact Norvek support.");
}

TEST(PosFailureCopy, DescribesCaughtFailuresByKind) {
    const QString sentence = "Could not save changes. Your draft is retained.";
    struct Case {
        const char* name;
        QString actual;
        QString expected;
    } cases[] = {
        {"file system", describe(std::filesystem::filesystem_error("read", std::make_error_code(std::errc::io_error))),
         kUnexpected},
        {"platform service", describe(PlatformFailure("driver said no")), kUnexpected},
        {"socket", describe(TransportFailure(TransportFailure::Kind::socket, "refused")),
         PosFailureCopy::unreachable("update products")},
        {"refused system call", describe(std::system_error(std::make_error_code(std::errc::connection_refused))),
         PosFailureCopy::unreachable("update products")},
        {"time-out", describe(TransportFailure(TransportFailure::Kind::timeout, "slow")),
         PosFailureCopy::timedOut("update products")},
        {"client abort", describe(TransportFailure(TransportFailure::Kind::client, "aborted")),
         PosFailureCopy::connectionDropped("update products")},
        {"protocol", describe(TransportFailure(TransportFailure::Kind::protocol, "bad chunk")),
         PosFailureCopy::connectionDropped("update products")},
        {"other io", describe(std::system_error(std::make_error_code(std::errc::broken_pipe))),
         PosFailureCopy::connectionDropped("update products")},
        {"format with a sentence", describe(FormatError("The catalogue file is damaged and was skipped.")),
         "The catalogue file is damaged and was skipped."},
        {"format without a final mark", describe(FormatError("Unexpected token at offset 4")),
         PosFailureCopy::invalidResponse("update products")},
        {"state with a sentence", describe(StateFailure("  " + sentence.toStdString() + " ")), sentence},
        {"state with one word", describe(StateFailure("busy")), kUnexpected},
        {"state without final mark", describe(StateFailure("Could not save the draft now")), kUnexpected},
        {"programming error", describe(std::invalid_argument("Index must be positive.")), kUnexpected},
        {"range error", describe(std::out_of_range("Out of range here.")), kUnexpected},
        {"other with prefix", describe(std::runtime_error("Exception: The till is closed for today.")),
         "The till is closed for today."},
        {"other plain text", describe(PosException("Ask a manager to open the till.")),
         "Ask a manager to open the till."},
        {"other bare Exception", describe(std::runtime_error("Exception")), kUnexpected},
        {"other empty", describe(std::runtime_error("  ")), kUnexpected},
        {"no message of its own", describe(BareFailure()), kUnexpected},
        {"not an exception", PosFailureCopy::describe(std::make_exception_ptr(42), "update products"), kUnexpected},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(PosFailureCopy, ReadsAsSentence) {
    struct Case {
        const char* text;
        bool sentence;
    } cases[] = {
        {"Could not save changes. Your draft is retained.", true},
        {"  Is the drawer open?  ", true},
        {"Stop right now!", true},
        {"Two words.", false},
        {"could not save changes.", false},
        {"Could not save changes", false},
        {"Could not save\nchanges.", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PosFailureCopy::readsAsSentence(c.text), c.sentence);
    }
}

TEST(PosCopy, SharedTexts) {
    EXPECT_EQ(PosCopy::loginOnlineSyncedAt("14:05"), "Online \u00B7 Synced 14:05");
    EXPECT_EQ(PosCopy::loginSubtitleFor(4), "Enter your 4-digit PIN to continue");
    EXPECT_EQ(PosCopy::qrRenewsIn("4:59"), "Renews in 4:59");
}
