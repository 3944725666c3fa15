// The format language and the formatted edit: limits, the key filter, pastes, the display and
// the reformat on leaving.
#include <functional>
#include <memory>

#include "framework/headless/HeadlessTest.h"
#include "ui/FormatEdit.h"

namespace {

// A formatted edit and a plain edit share one popup parent. Giving the plain edit the focus is how
// the tests make the formatted one lose it.
class FormatEditTest : public CHeadlessTest {
protected:
    static constexpr UINT kEditId = 1001, kOtherId = 1002;

    void SetUp() override
    {
        CHeadlessTest::SetUp();
        m_parent.CreateEx(0, "FormatEditParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr);
        m_edit = std::make_unique<CFormatEdit>();
        m_edit->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, CRect(10, 10, 200, 30), &m_parent, kEditId);
        m_other.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 40, 200, 60), &m_parent, kOtherId);
    }
    void TearDown() override
    {
        m_edit.reset();
        m_parent.DestroyWindow();
        CHeadlessTest::TearDown();
    }
    void Type(const char* chars)
    {
        // Each character goes as WM_CHAR with a repeat count of 1. The cast through BYTE keeps
        // bytes above 0x7F from sign-extending into a negative wParam.
        for (const char* p = chars; *p; ++p) m_edit->SendMessage(WM_CHAR, (BYTE)*p, 1);
    }
    CString Text() const
    {
        CString s;
        m_edit->GetWindowText(s);
        return s;
    }
    // The format is set before the text, and then the caret is collapsed at the given offset.
    void Start(const char* spec, const char* text, int caret)
    {
        m_edit->SetFormat(spec);
        m_edit->SetWindowText(text);
        m_edit->SetSel(caret, caret);
    }

    CWnd m_parent;
    std::unique_ptr<CFormatEdit> m_edit;
    CEdit m_other;
};

TEST(FormatSpecTest, WidthSignAndTypeOfAFormat)
{
    struct Case {
        const char* spec;
        char type;
        int limit;
        BOOL forbidsMinus;
    } cases[] = {
        {"-30s", 's', 31, FALSE}, {"+8.3f", 'f', 8, TRUE}, {"-5.3f", 'f', 6, FALSE}, {"+2d", 'd', 2, TRUE},
        {"6.3f", 'f', 6, FALSE},  {"s", 's', 0, FALSE},    {"", 's', 0, FALSE},      {"10.3f", 'f', 10, FALSE},
    };
    // The cases show the limit is the width, plus one when the spec starts with '-' ("-30s" gives
    // 31, "-5.3f" gives 6). A '+' forbids the minus. No width gives 0, and an empty spec reads as
    // type 's'.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec);
        FormatSpec spec(c.spec);
        EXPECT_EQ(c.type, spec.Type());
        EXPECT_EQ(c.limit, spec.Limit());
        EXPECT_EQ(c.forbidsMinus, spec.ForbidsMinus());
    }
    // The formatted edit keeps its limit for a format without a width.
    FormatSpec kept;
    // With a second argument, a spec without a width keeps the limit passed in: 12 here.
    kept.Set("s", 12);
    EXPECT_EQ(12, kept.Limit());
}

TEST(FormatSpecTest, CandidateTest)
{
    struct Case {
        const char* spec;
        const char* candidate;
        BOOL accepted;
    } cases[] = {
        {"+6.3f", "", TRUE},        {"+6.3f", "1.234", TRUE},  {"+6.3f", "1.2345", FALSE}, {"+6.3f", "1.2.3", FALSE},
        {"+6.3f", "-1", FALSE},     {"6.3f", "-1", TRUE},      {"6.3f", "1-", FALSE},      {"+6.3f", "1234567", FALSE},
        {"+2d", "12", TRUE},        {"+2d", "1.", FALSE},      {"+2d", "a", FALSE},        {"+3.0f", "12.", TRUE},
        {"+3.0f", "12.5", FALSE},   {"+6f", "1.23456", FALSE}, {"+7f", "1.23456", TRUE},
    };
    // A candidate is the whole text the field would hold. For "+6.3f" that means at most three
    // decimals, one point, no minus and six characters. "+3.0f" takes a trailing point but no
    // digit after it. Without a precision ("+6f", "+7f") only the width bounds the decimals:
    // "1.23456" is seven characters.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spec) + " " + c.candidate);
        EXPECT_EQ(c.accepted, FormatSpec(c.spec).IsAcceptable(c.candidate));
    }
}

TEST_F(FormatEditTest, LimitsFollowTheWidth)
{
    struct Case {
        const char* spec;
        UINT limit;
    } cases[] = {{"-30s", 31}, {"+8.3f", 8}, {"-5.3f", 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec);
        m_edit->SetFormat(c.spec);
        // The edit's text limit follows the spec's limit, as in the table above.
        EXPECT_EQ(c.limit, m_edit->GetLimitText());
    }
    m_edit->SetFormat("s");  // no width: no new limit
    // The 6 is the limit left by "-5.3f", the last case set in the loop.
    EXPECT_EQ(6u, m_edit->GetLimitText());
}

TEST_F(FormatEditTest, MinusGoesInFrontWhereItIsAllowed)
{
    struct Case {
        const char* spec;
        const char* text;
        int selStart, selEnd;
        const char* after;
        int caret;
    } cases[] = {
        {"+6.3f", "12", 2, 2, "12", 2},    // forbidden
        {"6.3f", "12", 2, 2, "-12", 3},    // in front wherever the caret is
        {"-5.3f", "12", 1, 1, "-12", 2},
        {"6.3f", "-12", 2, 2, "-12", 2},   // already negative: dropped
        {"6.3f", "-12", 0, 3, "-", 1},     // all selected: a lone minus
        {"6.3f", "", 0, 0, "-", 1},
        {"30s", "ab", 1, 1, "a-b", 2},     // text takes it as typed
        {"+6.3f", "123456", 6, 6, "123456", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spec) + " " + c.text);
        m_edit->SetFormat(c.spec);
        m_edit->SetWindowText(c.text);
        m_edit->SetSel(c.selStart, c.selEnd);
        // For numbers the minus is never inserted at the caret. It goes in front and moves the
        // caret on by one (1 becomes 2), or it is dropped when the text already starts with one. A
        // text format inserts it where typed.
        Type("-");
        EXPECT_EQ(CString(c.after), Text());
        // Both ends are read to show that the selection is a collapsed caret after the key.
        int a = -1, b = -1;
        m_edit->GetSel(a, b);
        EXPECT_EQ(c.caret, a);
        EXPECT_EQ(c.caret, b);
    }
}

TEST_F(FormatEditTest, DigitsPointsAndDecimalsAreFiltered)
{
    // The caret at 4 is the end of "1.23".
    Start("+6.3f", "1.23", 4);
    Type("4");
    EXPECT_EQ(CString("1.234"), Text());
    Type("5");  // a fourth decimal
    EXPECT_EQ(CString("1.234"), Text());
    m_edit->SetSel(1, 1);
    // The caret now sits just after "1", so a point there would make a second one.
    Type(".");  // a second point
    EXPECT_EQ(CString("1.234"), Text());
    Start("+2d", "", 0);
    // Under "+2d" the point and the letters are dropped, and so is '3', since the width is 2.
    Type("1.a2x3");
    EXPECT_EQ(CString("12"), Text());  // no point, no letters, no third digit
    Start("-30s", "", 0);
    // The 's' format takes every character, minus and point included.
    Type("Shaft-1 a.b");
    EXPECT_EQ(CString("Shaft-1 a.b"), Text());
}

TEST_F(FormatEditTest, TypingOverAKeySelectedTextReplacesItWhenTheFilterTakesTheResult)
{
    // The selection is made with key presses through the driver, as a user makes it, rather than
    // with SetSel.
    CWindowDriver keys(&m_parent);
    struct Case {
        const char* spec;
        const char* before;
        int shiftLefts;  // Shift+Left presses from the end; -1 for Shift+Home
        const char* typed;
        const char* after;
    } cases[] = {
        {"+6.3f", "3.000", -1, "4", "4"},        // not "43.000"
        {"+5.3f", "3.000", 3, "5", "3.5"},       // a full field takes a character over its selection
        {"+2d", "99", -1, "12", "12"},
        {"+6.3f", "1.234", -1, "a", "1.234"},    // refused: the text stays
        {"+6.3f", "1.234", 2, ".", "1.234"},     // "1.2." has two points
        {"-30s", "Shaft", 2, "ll", "Shall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spec) + " " + c.before + " " + c.typed);
        m_edit->SetFocus();
        m_edit->SetFormat(c.spec);
        m_edit->SetWindowText(c.before);
        // End comes first, so the selection always grows from the text's end, whatever caret the
        // previous case left.
        keys.Key(VK_END);
        if (c.shiftLefts < 0) keys.Key(VK_HOME, TRUE);
        for (int i = 0; i < c.shiftLefts; ++i) keys.Key(VK_LEFT, TRUE);
        // The filter judges the text as it would be with the selection replaced. With "3.000"
        // under "+5.3f", the last three characters are selected, so "5" gives "3.5" even though
        // the field is full.
        keys.TypeChars(c.typed);
        EXPECT_EQ(CString(c.after), Text());
    }
}

TEST_F(FormatEditTest, PasteGoesThroughTheSameFilter)
{
    struct Case {
        const char* spec;
        const char* before;
        const char* pasted;
        const char* after;
    } cases[] = {
        {"+6.3f", "", "12a", ""},     {"+6.3f", "", "1.25", "1.25"}, {"+6.3f", "1", "2.5", "12.5"},
        {"+6.3f", "", "-3", ""},      {"6.3f", "", "-3", "-3"},      {"+2d", "", "123", ""},
        {"-30s", "", "name", "name"}, {"-5.3f", "", "1234567", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spec) + " " + c.pasted);
        // The caret is put at the end of the existing text, so the paste appends: "1" with "2.5"
        // gives "12.5". A refused paste changes nothing, not even a valid prefix: "12a" leaves the
        // field empty, not "12".
        Start(c.spec, c.before, (int)strlen(c.before));
        AfxSetClipboardText(c.pasted);
        m_edit->SendMessage(WM_PASTE);
        EXPECT_EQ(CString(c.after), Text());
    }
}

TEST_F(FormatEditTest, LeavingShowsTheValueInItsFormat)
{
    struct Case {
        const char* spec;
        const char* typed;
        const char* shown;
        double value;
    } cases[] = {
        {"+6.3f", "", "0.000", 0},   {"+6.3f", "2.5", "2.500", 2.5}, {"+2d", "", "0", 0},
        {"+2d", "12", "12", 12},     {"6.3f", "-", "0.000", 0},       {"-30s", "abc  ", "abc", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spec) + " " + c.typed);
        m_edit->SetFormat(c.spec);
        m_edit->SetFocus();
        m_edit->SetWindowText(c.typed);
        // The value is read while the field still has focus. An empty numeric text and a lone
        // minus both read as 0.
        EXPECT_DOUBLE_EQ(c.value, m_edit->GetDouble());
        // Losing focus reformats the text. An empty number shows "0.000" or "0", a lone minus
        // becomes "0.000", and a string loses its trailing spaces.
        m_other.SetFocus();
        EXPECT_EQ(CString(c.shown), Text());
    }
    m_edit->SetFormat("+6.3f");
    m_edit->SetWindowText("12x");  // a text nobody could type reads as what atof makes of it
    EXPECT_DOUBLE_EQ(12.0, m_edit->GetDouble());
}

TEST_F(FormatEditTest, AnEditLeftAloneGivesBackTheStoredNumberToItsLastDigit)
{
    const double noisy = 9.81 * 0.1;  // 0.9810000000000001, shown "0.981"
    // If the two doubles were equal, the test could not tell the stored number from the number
    // parsed back out of the text.
    ASSERT_NE(noisy, 0.981);
    CWindowDriver keys(&m_parent);
    // What happens to the field after the page filled it and the user entered it (its text
    // selected); the number the page then keeps.
    struct Case {
        const char* what;
        std::function<void()> act;
        // What GetDouble(noisy) must give back after the action.
        double kept;
    } cases[] = {
        {"left alone", [] {}, noisy},
        {"entered and left: the reformat is no edit", [&] { m_other.SetFocus(); }, noisy},
        {"a key the filter drops", [&] { Type("x"); }, noisy},
        {"the shown text typed again", [&] { Type("0.981"); }, 0.981},
        {"the shown text typed again, then left", [&] { Type("0.981"); m_other.SetFocus(); }, 0.981},
        {"another number typed, then left", [&] { Type("0.98"); m_other.SetFocus(); }, 0.98},
        {"its last digit rubbed out and typed again",
         [&] { keys.Key(VK_END); Type("\b1"); }, 0.981},
        {"its last digit deleted and typed again",
         [&] { keys.Key(VK_END); keys.Key(VK_LEFT); keys.Key(VK_DELETE); Type("1"); }, 0.981},
        {"the shown text pasted over it",
         [&] { AfxSetClipboardText("0.981"); m_edit->SendMessage(WM_PASTE); }, 0.981},
        {"a text the page writes for the user", [&] { m_edit->SetWindowText("0.981"); }, 0.981},
        {"marked by the page", [&] { m_edit->MarkEdited(); }, 0.981},
        {"emptied", [&] { keys.Key(VK_DELETE); }, 0.0},
        {"typed, then filled again by the page", [&] { Type("0.5"); m_edit->SetDouble("+6.3f", noisy); }, noisy},
    };
    // Each case starts the same way: the focus leaves, the page fills the field, and the focus
    // comes back, which selects the whole text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_other.SetFocus();
        m_edit->SetDouble("+6.3f", noisy);
        m_edit->SetFocus();
        c.act();
        // The cases show the stored number comes back only while the field is unedited since
        // SetDouble. Dropped keys and the reformat on leaving are not edits. Retyping, pasting or
        // SetWindowText of the same shown text is, so those give 0.981. A later SetDouble makes
        // the field unedited again.
        EXPECT_EQ(m_edit->GetDouble(noisy), c.kept);
    }
    // A minus the key filter puts in front of the number is an edit too.
    m_other.SetFocus();
    m_edit->SetDouble("6.3f", noisy);
    m_edit->SetSel(0, 0);
    // "6.3f" allows a minus, so the filter puts it in front of "0.981", giving "-0.981", and that
    // counts as an edit.
    Type("-");
    EXPECT_EQ(m_edit->GetDouble(noisy), -0.981);
}

TEST_F(FormatEditTest, SettersShowValuesInTheirFormat)
{
    m_edit->SetDouble("+6.3f", 1.5);
    EXPECT_EQ(CString("1.500"), Text());
    m_edit->SetDouble("-5.3f", 1.5);
    EXPECT_EQ(CString("1.500"), Text());
    m_edit->SetInt("+2d", 7);
    EXPECT_EQ(CString("7"), Text());
    m_edit->SetDouble("+3.1f", 12345.67);  // wider than the width: shown whole
    EXPECT_EQ(CString("12345.7"), Text());
    // The CP932 text comes back byte for byte.
    m_edit->SetString("-30s", "立坑 1");
    EXPECT_EQ(CString("立坑 1"), Text());
    CString longName('x', 40);
    // Forty characters, past the limit of 31: a setter is not held to the typing limit and shows
    // the whole text.
    m_edit->SetString("-30s", longName);
    EXPECT_EQ(longName, Text());
    // Getting the focus selects the whole text.
    m_other.SetFocus();
    m_edit->SetFocus();
    int a = -1, b = -1;
    m_edit->GetSel(a, b);
    EXPECT_EQ(0, a);
    // 40 is the length of the long name, so the whole text is selected.
    EXPECT_EQ(40, b);
}

}  // namespace
