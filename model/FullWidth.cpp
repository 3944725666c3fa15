#include "model/FullWidth.h"

#include <array>
#include <cstring>

#include "framework/core/Cp932.h"

namespace {

// Parallel tables: the half-width characters, and at the same positions their full-width
// forms (two CP932 bytes each). The quotes, the backslash and the grave accent map to the
// typographic forms a Japanese text uses, not to the plain full-width ASCII forms.
const char kHalfWidth[] =
    " !\"#$%&'()*+,-./0123456789:;<=>?@"
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
    "abcdefghijklmnopqrstuvwxyz{|}~"
    "｡｢｣､･ｦｧｨｩｪｫｬｭｮｯｰ"
    "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜﾝﾞﾟ";
const char kFullWidth[] =
    "　！”＃＄％＆’（）＊＋，－．／０１２３４５６７８９：；＜＝＞？＠"
    "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ［￥］＾＿‘"
    "ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ｛｜｝～"
    "。「」、・ヲァィゥェォャュョッー"
    "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜";

static_assert(sizeof kFullWidth - 1 == 2 * (sizeof kHalfWidth - 1),
              "every half-width character needs one double-byte counterpart");

struct Pair {
    char bytes[2];
    bool present;
};

// Built once on first use: the full-width form of every single byte that has one.
const std::array<Pair, 256>& PairTable()
{
    static const std::array<Pair, 256> table = [] {
        std::array<Pair, 256> t{};
        const size_t count = std::strlen(kHalfWidth);
        for (size_t i = 0; i < count; ++i) {
            Pair& p = t[static_cast<unsigned char>(kHalfWidth[i])];
            p.bytes[0] = kFullWidth[2 * i];
            p.bytes[1] = kFullWidth[2 * i + 1];
            p.present = true;
        }
        return t;
    }();
    return table;
}

}  // namespace

CString ToFullWidth(const CString& text)
{
    const std::array<Pair, 256>& table = PairTable();
    const std::string& in = text.Bytes();
    std::string out;
    out.reserve(in.size() * 2);
    size_t i = 0;
    while (i < in.size()) {
        if (cp932::CharLength(in.data(), i, in.size()) == 2) {
            out.append(in, i, 2);
            i += 2;
            continue;
        }
        const Pair& p = table[static_cast<unsigned char>(in[i])];
        if (p.present)
            out.append(p.bytes, 2);
        else
            out.push_back(in[i]);
        ++i;
    }
    return CString(out);
}
