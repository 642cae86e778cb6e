// A second account on the same machine runs the Wine set-up that `make run`, `make demo` and
// `make test` bring up, beside root's, one after the other and at the same time, whatever display
// lock an earlier build left in /tmp. The account is a throwaway one, added for the test and
// removed after it; the set-ups run in namespaces of their own (second_account.sh), so that the
// machine's /tmp and X servers stay as they are.
#include <unistd.h>

#include "harness.h"

namespace e2e {
namespace {

// The account, added with no home, for as long as the object lives.
class ThrowawayAccount {
public:
    ThrowawayAccount() : name_("bwsecond" + std::to_string(getpid())) {
        added_ = std::system(("useradd --system --no-create-home --no-user-group --gid nogroup --shell "
                              "/usr/sbin/nologin " +
                              name_ + " >/dev/null 2>&1")
                                 .c_str()) == 0;
    }
    ~ThrowawayAccount() {
        if (added_) std::system(("userdel " + name_ + " >/dev/null 2>&1").c_str());
    }
    ThrowawayAccount(const ThrowawayAccount&) = delete;
    ThrowawayAccount& operator=(const ThrowawayAccount&) = delete;

    bool added() const { return added_; }
    const std::string& name() const { return name_; }

private:
    std::string name_;
    bool added_ = false;
};

constexpr const char* namespaces = "unshare --mount --net --pid --fork --mount-proc";

TEST(SecondAccount, BringsUpItsWineSetUpBesideRootsWhateverLockAnEarlierBuildLeft) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to add a second account";
    if (shellOutput(std::string(namespaces) + " echo made 2>/dev/null") != "made\n") {
        GTEST_SKIP() << "needs mount, network and process namespaces of its own (unshare), which this system refused";
    }
    const ThrowawayAccount account;
    ASSERT_TRUE(account.added()) << "useradd could not add " << account.name();
    const std::string output = shellOutput(std::string(namespaces) + " sh '" BRINDLEWORK_SECOND_ACCOUNT_SCRIPT "' " +
                                           account.name() + " '" BRINDLEWORK_TOOLS "' 2>&1");
    // The lock an earlier build left stays as it is; one made anew is every account's to open.
    EXPECT_EQ(output,
              "an earlier build's lock, one after the other: root 0, account 0, two displays, lock -rw-r--r--\n"
              "an earlier build's lock, at the same time: root 0, account 0, two displays, lock -rw-r--r--\n"
              "no lock, one after the other: root 0, account 0, two displays, lock -rw-rw-rw-\n"
              "no lock, at the same time: root 0, account 0, two displays, lock -rw-rw-rw-\n");
}

} // namespace
} // namespace e2e
