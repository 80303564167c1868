/*
 * Checks the bytes MultipartForm builds for file fields: the framing by boundaries, the part
 * headers and the escaping of names inside them. Tests add fields with AddBinaryData and compare
 * data() with the expected text. The boundary has to be read after the last field is added, since
 * adding one can replace it.
 */
#include "platform/http/multipart_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::MultipartForm;

// Builds the string from a range, so zero bytes in the contents are kept.
std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

TEST(MultipartForm, EncodesEachFileFieldBetweenBoundaries) {
    MultipartForm form;
    // Holds a zero byte, a line break and a byte above 0x7f, which must pass through as they are:
    // only header values are escaped.
    const std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', 0, '\r', '\n', 0xff};
    form.AddBinaryData("image", png, "Zorvik2.png", "image/png");
    form.AddBinaryData("second", {'x'}, "b.bin", "application/octet-stream");
    const std::string& b = form.boundary();
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(form.contentType(), "multipart/form-data; boundary=" + b);
    const std::string expected = "--" + b + "\r\n" +
                                 "Content-Disposition: form-data; name=\"image\"; filename=\"Zorvik2.png\"\r\n"
                                 "Content-Type: image/png\r\n\r\n" +
                                 Text(png) + "\r\n--" + b + "\r\n" +
                                 "Content-Disposition: form-data; name=\"second\"; filename=\"b.bin\"\r\n"
                                 "Content-Type: application/octet-stream\r\n\r\nx\r\n--" + b + "--\r\n";
    EXPECT_EQ(Text(form.data()), expected);
    ASSERT_EQ(form.fields().size(), 2u);
    EXPECT_EQ(form.fields()[0].contents, png);
}

TEST(MultipartForm, AnEmptyFormIsOnlyTheClosingBoundary) {
    const MultipartForm form;
    EXPECT_EQ(Text(form.data()), "--" + form.boundary() + "--\r\n");
}

TEST(MultipartForm, TheBoundaryNeverOccursInTheContents) {
    MultipartForm form;
    const std::string taken = form.boundary();
    // The contents are the current boundary itself, which forces the form to choose another one.
    form.AddBinaryData("a", std::vector<std::uint8_t>(taken.begin(), taken.end()), "a.txt", "text/plain");
    EXPECT_NE(form.boundary(), taken);
    const std::string body = Text(form.data());
    EXPECT_EQ(body.find("--" + taken + "\r\n"), std::string::npos);
    // The closing line is the boundary plus 6 characters, two dashes before it and two dashes, CR
    // and LF after, so this position means that the body ends with it.
    EXPECT_EQ(body.rfind("--" + form.boundary() + "--\r\n"), body.size() - form.boundary().size() - 6);
}

TEST(MultipartForm, QuotesAndLineBreaksInNamesCannotEndTheHeader) {
    MultipartForm form;
    form.AddBinaryData("a\"b", {'x'}, "evil\"\r\nX-Injected: 1.png", "image/png\r\nX: y");
    const std::string body = Text(form.data());
    // A quote becomes %22, CR %0D and LF %0A, so the whole name stays inside its quotes on one
    // header line.
    EXPECT_NE(body.find("name=\"a%22b\"; filename=\"evil%22%0D%0AX-Injected: 1.png\"\r\n"), std::string::npos);
    EXPECT_NE(body.find("Content-Type: image/png%0D%0AX: y\r\n"), std::string::npos);
    EXPECT_EQ(body.find("\r\nX-Injected"), std::string::npos);
}

}  // namespace
