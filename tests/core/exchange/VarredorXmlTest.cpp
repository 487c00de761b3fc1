/*
 * Drives the VarredorXml scanner over small, malformed and very long XML texts and checks the
 * tokens it gives. Two adapters, one over the scanner and one over QXmlStreamReader, reduce a
 * reading to the same plain string, so the table of cases can compare both by equality. The
 * remaining tests ask the scanner directly about attribute lookup, the line of a failure and very
 * large tags. Throughout, bytes go in by Acrescenta, the end is announced by FimDosDados, and
 * Proximo gives the next token, or FaltamDados while it needs more.
 */
#include "core/exchange/VarredorXml.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tokens as one text: "<name a=v ...>", "</name>", the character data of a run joined,
// and "!" where the reading failed. Attributes are listed by their local name, in order.
struct Leitura {
    std::string tokens;
    // Set together with the closing "!"; what was read before the failure stays in tokens.
    bool falhou = false;
};

// Ends a run of character data and empties it for the next one. An empty run adds nothing, so it
// can be called before any token that is not text. The run stays in UTF-16 until here, so a
// character that came in two halves is whole before it becomes UTF-8.
void FechaTexto(std::string& tokens, std::u16string& texto)
{
    if (texto.empty()) return;
    tokens += "[" + QString::fromStdU16String(texto).toStdString() + "]";
    texto.clear();
}

// Gives the scanner bytes only when it asks, at most pedaco at a time, so pieces of 1 put a
// boundary at every byte.
Leitura PeloVarredor(QByteArrayView xml, qsizetype pedaco, const std::vector<QByteArray>& atributos)
{
    VarredorXml v;
    Leitura r;
    std::u16string texto;
    qsizetype dado = 0;
    for (;;) {
        const VarredorXml::Token t = v.Proximo();
        if (t == VarredorXml::Token::FaltamDados) {
            // With all bytes handed over, the end is announced instead of an empty piece. This is
            // what lets a cut text such as "<a>texto" end in a failure rather than in another
            // request for data.
            if (dado >= xml.size()) {
                v.FimDosDados();
            } else {
                const qsizetype n = std::min(pedaco, xml.size() - dado);
                v.Acrescenta(xml.sliced(dado, n));
                dado += n;
            }
            continue;
        }
        // A request for data never gets here, so a text split between pieces still makes one
        // bracketed run.
        if (t != VarredorXml::Token::Texto) FechaTexto(r.tokens, texto);
        if (t == VarredorXml::Token::Erro) {
            r.falhou = true;
            r.tokens += "!";
            return r;
        }
        if (t == VarredorXml::Token::FimDocumento) return r;
        if (t == VarredorXml::Token::Texto) {
            texto += v.Texto().toString().toStdU16String();
        } else if (t == VarredorXml::Token::Inicio) {
            r.tokens += "<" + v.Nome().toByteArray().toStdString();
            for (const QByteArray& a : atributos) {
                // Tells an absent attribute from an empty one: x="" is listed as " x=", a missing
                // x not at all.
                bool tem = false;
                const QByteArrayView valor = v.Atributo(a, &tem);
                if (tem) r.tokens += " " + a.toStdString() + "=" + valor.toByteArray().toStdString();
            }
            r.tokens += ">";
        } else {
            r.tokens += "</" + v.Nome().toByteArray().toStdString() + ">";
        }
    }
}

// Qt's reader, as the workbook reader used to take it: a DTD or an entity reference ends it.
Leitura PeloQt(QByteArrayView xml, const std::vector<QByteArray>& atributos)
{
    // The reader gets raw bytes, not a QString, so it works out the encoding itself from the byte
    // order mark or the declaration.
    QXmlStreamReader q(xml.toByteArray());
    Leitura r;
    std::u16string texto;
    // Elements open at this point, 0 before and after the root. "  \n<a> <b/> </a>\n " gives "<a>[
    // ]<b></b>[ ]</a>", without the outer blanks.
    int profundidade = 0;
    while (!q.atEnd()) {
        const QXmlStreamReader::TokenType t = q.readNext();
        // What a cell's text is joined across, as the workbook reader joins it.
        if (t == QXmlStreamReader::Comment || t == QXmlStreamReader::ProcessingInstruction
            || t == QXmlStreamReader::StartDocument || t == QXmlStreamReader::EndDocument)
            continue;
        // Comments and instructions were skipped before this flush, so "1<!-- x -->2" comes out as
        // "[12]" and not as two runs.
        if (t != QXmlStreamReader::Characters) FechaTexto(r.tokens, texto);
        if (t == QXmlStreamReader::Invalid || t == QXmlStreamReader::DTD || t == QXmlStreamReader::EntityReference) {
            r.falhou = true;
            r.tokens += "!";
            return r;
        }
        if (t == QXmlStreamReader::Characters) {
            // Blanks outside the root element are no text of any cell.
            if (profundidade > 0) texto += q.text().toString().toStdU16String();
        } else if (t == QXmlStreamReader::StartElement) {
            ++profundidade;
            r.tokens += "<" + q.name().toString().toStdString();
            for (const QByteArray& a : atributos) {
                const QString nome = QString::fromUtf8(a);
                // The first attribute with the local name wins: x:id="1" id="2" is listed as id=1.
                for (const QXmlStreamAttribute& at : q.attributes()) {
                    if (at.name() == nome) {
                        r.tokens += " " + a.toStdString() + "=" + at.value().toString().toStdString();
                        break;
                    }
                }
            }
            r.tokens += ">";
        } else if (t == QXmlStreamReader::EndElement) {
            --profundidade;
            r.tokens += "</" + q.name().toString().toStdString() + ">";
        }
    }
    FechaTexto(r.tokens, texto);
    return r;
}

// valido is what both readers must answer. nome becomes part of the test's name, so it takes only
// letters, digits and underscores and cannot repeat. A literal with zero bytes needs its length
// given, as the 18 bytes of the UTF-16 case, or QByteArray would stop at the first zero.
struct CasoXml {
    const char* nome;
    QByteArray xml;
    bool valido;
};

class VarredorXmlComoQtTest : public ::testing::TestWithParam<CasoXml> {};

// The scanner reads what Qt's reader reads and refuses what it refuses, however the bytes
// are split into pieces (a piece boundary may fall inside any token).
TEST_P(VarredorXmlComoQtTest, MesmosTokensEmQualquerPedaco)
{
    // Only these names are compared; other attributes are read but leave no trace in the tokens.
    const std::vector<QByteArray> atributos{"v", "x", "y", "id", "c"};
    const Leitura qt = PeloQt(GetParam().xml, atributos);
    // Qt is held to the table too, so a wrong expectation shows here and is not blamed on the
    // scanner.
    EXPECT_EQ(qt.falhou, !GetParam().valido) << "Qt: " << qt.tokens;
    // The small sizes cut inside names, references, line ends and multibyte characters; the last
    // is larger than any case, which then arrives whole.
    for (const qsizetype pedaco : {qsizetype(1), qsizetype(2), qsizetype(3), qsizetype(7), qsizetype(1 << 20)}) {
        SCOPED_TRACE(testing::Message() << "pieces of " << pedaco);
        const Leitura nossa = PeloVarredor(GetParam().xml, pedaco, atributos);
        EXPECT_EQ(nossa.falhou, !GetParam().valido) << nossa.tokens;
        // For refused input only the refusal is compared, since the two readers may notice it
        // after a different number of tokens.
        if (GetParam().valido) EXPECT_EQ(nossa.tokens, qt.tokens);
    }
}

// Accepted texts come first, refused ones after. In Acentos the literal is split before "car"
// because the c and a would be read as more hex digits of \xBA. The long comment turns 100000
// dashes into 50000 pairs of "- ", as XML forbids "--" inside a comment.
INSTANTIATE_TEST_SUITE_P(
    Casos, VarredorXmlComoQtTest,
    ::testing::Values(
        CasoXml{"Elementos", "<a><b x=\"1\" y='2'>t</b><c/></a>", true},
        CasoXml{"Entidades", "<a v=\"&lt;&amp;&#65;&#x42;&quot;\">&lt;&gt;&amp;&apos;&quot;&#233;&#x1F600;</a>", true},
        CasoXml{"Cdata", "<a>x<![CDATA[<y>&amp;]]>z</a>", true},
        CasoXml{"ComentariosEInstrucoes", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!-- c --><a><?pi dado?>1<!-- x -->2</a><!-- fim -->", true},
        CasoXml{"Prefixos", "<x:a xmlns:x=\"u\" xmlns=\"d\"><x:b x:id=\"1\" id=\"2\"/></x:a>", true},
        CasoXml{"FinsDeLinha", "<a v=\"1\t2\n3\r\n4\">1\r\n2\r3\n</a>", true},
        CasoXml{"Acentos", "<a>P\xC3\xA3o de A\xC3\xA7\xC3\xBA" "car \xE2\x82\xAC</a>", true},
        CasoXml{"MarcaUtf8", "\xEF\xBB\xBF<a>1</a>", true},
        CasoXml{"BrancosForaDaRaiz", "  \n<a> <b/> </a>\n ", true},
        CasoXml{"Latin1Declarado", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a v=\"\xE9\">P\xE3o</a>", true},
        CasoXml{"AspasDentroDeAspas", "<a v='\"' x=\"'\">&#x3E;</a>", true},
        CasoXml{"MaiorNoTexto", "<a>1 > 0 ]] ></a>", true},
        CasoXml{"Utf16ComMarca", QByteArray("\xFF\xFE<\0a\0>\0\xE3\0<\0/\0a\0>\0", 18), true},
        // Tokens far longer than a piece, taken again only as they grow.
        CasoXml{"ComentarioEEtiquetaLongos",
                "<a><!--" + QByteArray(100000, '-').replace("--", "- ") + "--><b" + [] {
                    // Adds x0='0' to x2999='2999'. None repeats or equals the x that follows, so
                    // the tag is valid and the lookup of x has to match the whole name.
                    QByteArray atributos;
                    for (int k = 0; k < 3000; ++k) atributos += " x" + QByteArray::number(k) + "='" + QByteArray::number(k) + "'";
                    return atributos;
                }() + " x='fim'>" + QByteArray(70000, 't') + "</b></a>",
                true},
        CasoXml{"NaoFechado", "<a><b></a>", false},
        CasoXml{"DeclaracaoDepoisDeBrancos", " <?xml version=\"1.0\"?><a/>", false},
        CasoXml{"NomeComAlgarismo", "<1a/>", false},
        CasoXml{"AtributosSemBranco", "<a x=\"1\"y=\"2\"/>", false},
        CasoXml{"FechaOutro", "<a></b>", false},
        CasoXml{"Cortado", "<a><b x=\"1", false},
        CasoXml{"CortadoNoTexto", "<a>texto", false},
        CasoXml{"DuasRaizes", "<a/><b/>", false},
        CasoXml{"TextoForaDaRaiz", "x<a/>", false},
        CasoXml{"EntidadeDesconhecida", "<a>&nada;</a>", false},
        CasoXml{"ESolto", "<a>a & b</a>", false},
        CasoXml{"SemAspas", "<a x=1/>", false},
        CasoXml{"AtributoRepetido", "<a x=\"1\" x=\"2\"/>", false},
        CasoXml{"PrefixoNaoDeclarado", "<p:a/>", false},
        CasoXml{"Dtd", "<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>", false},
        CasoXml{"Utf8Cortado", "<a>\xC3</a>", false},
        CasoXml{"ByteInvalido", "<a>\xFF</a>", false},
        CasoXml{"Controle", "<a>\x01</a>", false},
        CasoXml{"ReferenciaAoNulo", "<a>&#0;</a>", false},
        CasoXml{"ReferenciaASubstituto", "<a>&#xD800;</a>", false},
        CasoXml{"MenorNoAtributo", "<a x=\"<\"/>", false},
        CasoXml{"Vazio", "", false},
        CasoXml{"SoComentario", "<!-- nada -->", false},
        CasoXml{"DeclaracaoNoMeio", "<a/><?xml version=\"1.0\"?>", false},
        CasoXml{"LixoDepois", "<a></a>lixo", false}),
    [](const auto& info) { return std::string(info.param.nome); });

// Attributes by local name: the first of that name, or only one with a prefix; namespace
// declarations are not the element's attributes.
TEST(VarredorXmlTest, AtributosPeloNomeLocal)
{
    VarredorXml v;
    v.Acrescenta("<s xmlns:r=\"urn:r\" name=\"A\" id=\"sem\" r:id=\"rId7\" t=\"a&amp;b\"/>");
    // Announced before the first token, so Proximo has no reason to answer FaltamDados below.
    v.FimDosDados();
    ASSERT_EQ(v.Proximo(), VarredorXml::Token::Inicio);
    bool tem = false;
    EXPECT_EQ(v.Atributo("id", &tem), "sem");
    EXPECT_TRUE(tem);
    // The third argument leaves out names without a prefix, so the earlier id="sem" is passed
    // over.
    EXPECT_EQ(v.Atributo("id", &tem, true), "rId7");
    EXPECT_TRUE(tem);
    EXPECT_EQ(v.Atributo("t"), "a&b");
    // tem is still true from the lookup of id, so the false below shows that the call itself
    // clears it.
    EXPECT_TRUE(v.Atributo("r", &tem).isEmpty());
    EXPECT_FALSE(tem);
    EXPECT_TRUE(v.Atributo("name", &tem, true).isEmpty());
    EXPECT_FALSE(tem);
    ASSERT_EQ(v.Proximo(), VarredorXml::Token::Fim);
    EXPECT_EQ(v.Nome(), "s");
    EXPECT_EQ(v.Proximo(), VarredorXml::Token::FimDocumento);
}

// A fault names the line it was found on, across the pieces already dropped.
TEST(VarredorXmlTest, LinhaDaFalhaAtravesDosPedacos)
{
    VarredorXml v;
    const QByteArray xml = "<a>\n" + QByteArray(100000, 'x') + "\n\n<b></a>";
    qsizetype dado = 0;
    VarredorXml::Token t;
    // The end of the document also stops the loop, so a text wrongly accepted fails the check
    // below instead of looping on.
    while ((t = v.Proximo()) != VarredorXml::Token::Erro && t != VarredorXml::Token::FimDocumento) {
        if (t != VarredorXml::Token::FaltamDados) continue;
        if (dado >= xml.size()) {
            v.FimDosDados();
        } else {
            v.Acrescenta(QByteArrayView(xml).sliced(dado, std::min<qsizetype>(4096, xml.size() - dado)));
            // May step past the end on the last piece; the >= above allows for it.
            dado += 4096;
        }
    }
    EXPECT_EQ(t, VarredorXml::Token::Erro);
    EXPECT_EQ(v.Linha(), 4);
}

// A tag made of tens of thousands of attributes is read, and one repeated among them found,
// without comparing every pair.
TEST(VarredorXmlTest, MuitosAtributos)
{
    for (const bool repetido : {false, true}) {
        QByteArray xml = "<a";
        // For 40000 names, comparing every pair would take about 800 million comparisons.
        for (int k = 0; k < 40000; ++k) xml += " a" + QByteArray::number(k) + "=\"1\"";
        // Repeats a name from near the start of the tag, far from its first appearance.
        if (repetido) xml += " a123=\"2\"";
        xml += "/>";
        VarredorXml v;
        v.Acrescenta(xml);
        v.FimDosDados();
        EXPECT_EQ(v.Proximo(), repetido ? VarredorXml::Token::Erro : VarredorXml::Token::Inicio) << repetido;
    }
}

} // namespace
