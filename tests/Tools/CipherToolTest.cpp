// lg_cipher: the module's forms on standard output, the module's own keys by
// default, and clear errors.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

// Pipes short texts into the lg_cipher binary and compares its standard output and exit code with
// expected values. Cipher gathers both in a ToolRun, whose exit code stays -1 when the pipe does
// not open or the process does not end by exiting.
struct ToolRun {
    std::string out;
    int exitCode = -1;
};

/// Runs lg_cipher with `args`, `input` on its standard input.
ToolRun Cipher(const std::string& input, const std::string& args) {
    // The input stands between single quotes in a shell command, so it must hold no single quote
    // itself; printf '%s' passes it on with no line end added.
    std::string command = "printf '%s' '" + input + "' | " + LG_CIPHER_BINARY + " " + args + " 2>/dev/null";
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    int status = pclose(pipe);
    // A shell pipeline ends with the status of its last command, so this is lg_cipher's own exit
    // code and not printf's.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

const std::string kAes = "--key testaeskeyabcdef --iv 1234567890123456";
const std::string kDes = "--key testdesk";

TEST(CipherToolTest, WritesTheModulesFormsWithGivenKeys) {
    // The openssl vectors of the module's cipher tests.
    EXPECT_EQ(Cipher("{}", "aes-encrypt " + kAes).out, "G2AWXnaXzXANG5fjnaNMAQ==\n");
    EXPECT_EQ(Cipher("G2AWXnaXzXANG5fjnaNMAQ==", "aes-decrypt " + kAes).out, "{}");
    EXPECT_EQ(Cipher("hello", "des-encrypt " + kDes).out, "C4-9C-A5-5C-31-CF-C6-C1\n");
    EXPECT_EQ(Cipher("C4-9C-A5-5C-31-CF-C6-C1\n", "des-decrypt " + kDes).out, "hello");
}

TEST(CipherToolTest, UsesTheModulesKeysByDefaultAndFailsClearly) {
    ToolRun sealed = Cipher("{\"a\":1}", "aes-encrypt");
    ASSERT_EQ(sealed.exitCode, 0);
    EXPECT_NE(sealed.out, Cipher("{\"a\":1}", "aes-encrypt " + kAes).out);
    // The sealed text goes back in exactly as it was printed, so decryption has to accept the
    // encrypt form's own output.
    EXPECT_EQ(Cipher(sealed.out, "aes-decrypt").out, "{\"a\":1}");
    EXPECT_EQ(Cipher("not base64!", "aes-decrypt").exitCode, 1);
    EXPECT_EQ(Cipher("3A-ECE", "des-decrypt").exitCode, 1);
    EXPECT_EQ(Cipher("x", "des-encrypt --iv 1234567890123456").exitCode, 2);
    EXPECT_NE(Cipher("x", "rot13").exitCode, 0);
}

}  // namespace
