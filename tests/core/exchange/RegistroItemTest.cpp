/*
 * Checks the fixed-width item record byte by byte, in its two layouts, and then the same records
 * written to a file and read back. A record is a block of blanks where a field owns a fixed range
 * of Windows-1252 bytes, one per character, so a value is cut or padded and its neighbours stay
 * where they are. The table of positions pins that format down, since other programs depend on the
 * offsets. The last tests compare the fast trimming and decoding functions with slow, simple
 * equivalents.
 */
#include "core/exchange/GravadorArquivoItens.h"
#include "core/exchange/LeitorArquivoItens.h"
#include "core/exchange/RegistroItem.h"
#include "core/common/CodigoPagina.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The expected place of one field in one layout. The numbers are written out by hand and not taken
// from PosicaoDe, so a mistake in the program's own table cannot confirm itself.
struct CasoCampo {
    const char* nome;
    LayoutItem layout;
    CampoItem campo;
    int posicao; // 1-based, as the public body's system numbers them
    int largura;
};

// Makes GoogleTest show the case's name instead of its raw bytes. It has to be in the same
// namespace as the type to be found.
void PrintTo(const CasoCampo& c, std::ostream* os) { *os << c.nome; }


class CampoTest : public ::testing::TestWithParam<CasoCampo> {};

// Each field takes exactly its own bytes of the record: a value longer than the field
// fills it and touches nothing before or after it.
TEST_P(CampoTest, OcupaExatamenteSuaLargura)
{
    const CasoCampo& c = GetParam();
    RegistroItem r(c.layout);
    ASSERT_EQ(r.Dados().size(), TamRegistro(c.layout));
    ASSERT_TRUE(r.TemCampo(c.campo));

    // Seven characters too many, so a missing cut would spill into the next field. For the 39-byte
    // key, 46 are given and offsets 0 to 38 must hold the 39 that remain.
    r.Define(c.campo, QString(c.largura + 7, u'X'));
    const QByteArrayView d = r.Dados();
    // First position, number of X and number of blanks together leave no room for a stray byte:
    // the rest of a new record is blank.
    EXPECT_EQ(d.indexOf('X'), c.posicao - 1);
    EXPECT_EQ(d.count('X'), c.largura);
    EXPECT_EQ(d.count(' '), d.size() - c.largura);
    EXPECT_EQ(r.Bytes(c.campo), QByteArray(c.largura, 'X'));
}

// Fields adjoin without gaps: the code starts at 40 and is 40 wide, so the next field starts at
// 80. The layouts agree up to NumLote; the old one has no Sequencia, whose 20 bytes are missing,
// so SeqRegistro moves from 9600 to 9580 and the marker from 9640 to 9620.
INSTANTIATE_TEST_SUITE_P(
    Layouts, CampoTest,
    ::testing::Values(
        CasoCampo{"Atual_Chave", LayoutItem::Atual, CampoItem::Chave, 1, 39},
        CasoCampo{"Atual_CodItem", LayoutItem::Atual, CampoItem::CodItem, 40, 40},
        CasoCampo{"Atual_CodItemLote", LayoutItem::Atual, CampoItem::CodItemLote, 80, 40},
        CasoCampo{"Atual_Unidade", LayoutItem::Atual, CampoItem::Unidade, 120, 20},
        CasoCampo{"Atual_Descricao", LayoutItem::Atual, CampoItem::Descricao, 140, 8000},
        CasoCampo{"Atual_Quantidade", LayoutItem::Atual, CampoItem::Quantidade, 8140, 50},
        CasoCampo{"Atual_ValorItem", LayoutItem::Atual, CampoItem::ValorItem, 8190, 100},
        CasoCampo{"Atual_MarcaItem", LayoutItem::Atual, CampoItem::MarcaItem, 8290, 200},
        CasoCampo{"Atual_ValorTotal", LayoutItem::Atual, CampoItem::ValorTotal, 8490, 200},
        CasoCampo{"Atual_NomeCliente", LayoutItem::Atual, CampoItem::NomeCliente, 8690, 50},
        CasoCampo{"Atual_Observacoes", LayoutItem::Atual, CampoItem::Observacoes, 8740, 800},
        CasoCampo{"Atual_NumLote", LayoutItem::Atual, CampoItem::NumLote, 9540, 40},
        CasoCampo{"Atual_Sequencia", LayoutItem::Atual, CampoItem::Sequencia, 9580, 20},
        CasoCampo{"Atual_SeqRegistro", LayoutItem::Atual, CampoItem::SeqRegistro, 9600, 40},
        CasoCampo{"Atual_Marcador", LayoutItem::Atual, CampoItem::Marcador, 9640, 1},
        CasoCampo{"Antigo_Chave", LayoutItem::Antigo, CampoItem::Chave, 1, 39},
        CasoCampo{"Antigo_CodItem", LayoutItem::Antigo, CampoItem::CodItem, 40, 40},
        CasoCampo{"Antigo_CodItemLote", LayoutItem::Antigo, CampoItem::CodItemLote, 80, 40},
        CasoCampo{"Antigo_Unidade", LayoutItem::Antigo, CampoItem::Unidade, 120, 20},
        CasoCampo{"Antigo_Descricao", LayoutItem::Antigo, CampoItem::Descricao, 140, 8000},
        CasoCampo{"Antigo_Quantidade", LayoutItem::Antigo, CampoItem::Quantidade, 8140, 50},
        CasoCampo{"Antigo_ValorItem", LayoutItem::Antigo, CampoItem::ValorItem, 8190, 100},
        CasoCampo{"Antigo_MarcaItem", LayoutItem::Antigo, CampoItem::MarcaItem, 8290, 200},
        CasoCampo{"Antigo_ValorTotal", LayoutItem::Antigo, CampoItem::ValorTotal, 8490, 200},
        CasoCampo{"Antigo_NomeCliente", LayoutItem::Antigo, CampoItem::NomeCliente, 8690, 50},
        CasoCampo{"Antigo_Observacoes", LayoutItem::Antigo, CampoItem::Observacoes, 8740, 800},
        CasoCampo{"Antigo_NumLote", LayoutItem::Antigo, CampoItem::NumLote, 9540, 40},
        CasoCampo{"Antigo_SeqRegistro", LayoutItem::Antigo, CampoItem::SeqRegistro, 9580, 40},
        CasoCampo{"Antigo_Marcador", LayoutItem::Antigo, CampoItem::Marcador, 9620, 1}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(RegistroItemTest, LayoutAntigoNaoTemSequencia)
{
    RegistroItem r(LayoutItem::Antigo);
    r.Define(CampoItem::SeqRegistro, u"7");
    EXPECT_FALSE(r.TemCampo(CampoItem::Sequencia));
    // Defining a field the layout lacks does nothing, and reading it gives an empty value. Code
    // can therefore run through all fields without asking about the layout first, as the
    // round-trip test does.
    r.Define(CampoItem::Sequencia, u"123");
    EXPECT_TRUE(r.Bytes(CampoItem::Sequencia).isEmpty());
    EXPECT_TRUE(r.Texto(CampoItem::Sequencia).isEmpty());
    // Writing the missing field changed nothing else.
    EXPECT_EQ(r.Dados().count(' '), TamRegistroAntigo - 1);
    EXPECT_EQ(r.Texto(CampoItem::SeqRegistro), u"7");
}

TEST(RegistroItemTest, CurtoEhCompletadoComBrancosELongoEhCortado)
{
    RegistroItem r;
    // Set before the description because it stands right after it in the record: an uncut
    // description would overwrite its first byte.
    r.Define(CampoItem::Quantidade, u"9999");
    r.Define(CampoItem::Unidade, u"  CX  ");
    // Bytes gives the whole 20-byte field with leading blanks and padding, while BytesAparados and
    // Texto drop the blanks at both ends.
    EXPECT_EQ(r.Bytes(CampoItem::Unidade), QByteArray("  CX                "));
    EXPECT_EQ(r.BytesAparados(CampoItem::Unidade), QByteArray("CX"));
    EXPECT_EQ(r.Texto(CampoItem::Unidade), u"CX");

    // 8001 characters: the last one is cut and the quantity after it is untouched.
    const QString longa = QString(8000, u'a') + u'Z';
    r.Define(CampoItem::Descricao, longa);
    EXPECT_EQ(r.Texto(CampoItem::Descricao), QString(8000, u'a'));
    EXPECT_EQ(r.Texto(CampoItem::Quantidade), u"9999");

    // A shorter value replaces a longer one completely.
    r.Define(CampoItem::Descricao, u"b");
    EXPECT_EQ(r.Texto(CampoItem::Descricao), u"b");
    EXPECT_EQ(r.Bytes(CampoItem::Descricao).count(' '), 7999);
}

TEST(RegistroItemTest, CaractereForaDoCodigoViraInterrogacaoSemDeslocar)
{
    RegistroItem r;
    r.Define(CampoItem::CodItemLote, u"SEGUINTE");
    // "ł" and an emoji (two UTF-16 units) have no byte in Windows-1252: one "?" each.
    r.Define(CampoItem::CodItem, u"ał😀b€");
    // Six UTF-16 units become five bytes, with the euro sign at 80. The replacement cannot be
    // undone, so the text read back has the question marks too.
    EXPECT_EQ(r.BytesAparados(CampoItem::CodItem), QByteArray("a??b\x80"));
    EXPECT_EQ(r.Texto(CampoItem::CodItem), u"a??b€");
    EXPECT_EQ(r.Texto(CampoItem::CodItemLote), u"SEGUINTE");
    // Forty emoji are eighty UTF-16 units but forty bytes: the field is exactly full.
    QString emojis;
    // The cut has to be made on the encoded bytes. Cutting the text at 40 units first would leave
    // 20 emoji, and so 20 question marks and 20 blanks. One emoji more than fits also checks the
    // cut.
    for (int i = 0; i < 41; ++i) emojis += u"😀";
    r.Define(CampoItem::CodItem, emojis);
    EXPECT_EQ(r.Bytes(CampoItem::CodItem), QByteArray(40, '?'));
    EXPECT_EQ(r.Texto(CampoItem::CodItemLote), u"SEGUINTE");
}

TEST(RegistroItemTest, AparaSoBrancos)
{
    RegistroItem r;
    // Trimming removes only the blank, 0x20. The leading NUL and the trailing tab belong to the
    // value here, though a general whitespace trim would take the tab away. The explicit length 4
    // keeps the NUL in the data.
    QByteArray dados(TamRegistroAtual, ' ');
    dados.replace(39, 4, QByteArray("\0AB\t", 4)); // CodItem starts at offset 39
    r.DefineDados(dados);
    EXPECT_EQ(r.BytesAparados(CampoItem::CodItem), QByteArray("\0AB\t", 4));
    EXPECT_EQ(r.Texto(CampoItem::CodItem), QString(QChar(u'\0')) + QStringLiteral("AB\t"));
    EXPECT_TRUE(r.Texto(CampoItem::Chave).isEmpty());
}

TEST(RegistroItemTest, DefineDadosCompletaOuCorta)
{
    RegistroItem r(LayoutItem::Antigo);
    r.Define(CampoItem::Descricao, u"velha");
    // Short data goes to the start of the record and the rest is filled with blanks, so nothing of
    // the earlier description survives. Longer data, below, is cut to the size of the record's own
    // layout.
    r.DefineDados("#####");
    EXPECT_EQ(r.Dados().size(), TamRegistroAntigo);
    EXPECT_EQ(r.Texto(CampoItem::Chave), u"#####");
    EXPECT_TRUE(r.Texto(CampoItem::Descricao).isEmpty());
    r.DefineDados(QByteArray(TamRegistroAtual, 'x'));
    EXPECT_EQ(r.Dados(), QByteArray(TamRegistroAntigo, 'x'));
    r.Limpa();
    EXPECT_EQ(r.Dados(), QByteArray(TamRegistroAntigo, ' '));
}

class IdaEVoltaTest : public ::testing::TestWithParam<LayoutItem> {};

// What is written is what is read back, accents included, for every field of the layout.
TEST_P(IdaEVoltaTest, TodosOsCamposVoltamIguais)
{
    const LayoutItem layout = GetParam();
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString caminho = pasta.filePath(QStringLiteral("cotação.LCT"));

    // The text differs by field and by record, so swapped fields or records are noticed. All its
    // characters exist in Windows-1252, so none is replaced on the way.
    auto valor = [](CampoItem c, int n) {
        return QStringLiteral("Ação %1 nº %2 — preço à vista ç é ü").arg(int(c)).arg(n);
    };
    GravadorArquivoItens g;
    ASSERT_TRUE(g.Comeca(caminho, layout)) << g.Erro().toStdString();
    for (int n = 1; n <= 3; ++n) {
        RegistroItem r(layout);
        for (int c = 0; c < QuantidadeCamposItem; ++c) r.Define(CampoItem(c), valor(CampoItem(c), n));
        // Has to follow the loop, which leaves the first letter of the general text in this
        // one-byte field.
        r.Define(CampoItem::Marcador, u"#");
        ASSERT_TRUE(g.Acrescenta(r));
    }
    // The file is opened for reading only after Conclui has reported success.
    ASSERT_TRUE(g.Conclui()) << g.Erro().toStdString();

    LeitorArquivoItens l;
    ASSERT_TRUE(l.Abre(caminho, layout)) << l.Erro().toStdString();
    // The file is nothing but records, with no header and no separators: three records of 9640
    // bytes make 28920.
    EXPECT_EQ(l.TamanhoArquivo(), 3 * TamRegistro(layout));
    EXPECT_EQ(l.TotRegistros(), 3);
    // One record object serves all three reads, so anything left over from the previous record
    // would show up as a difference. Records are numbered from 1.
    RegistroItem r(layout);
    for (int n = 1; n <= 3; ++n) {
        ASSERT_TRUE(l.Le(n, r));
        for (int c = 0; c < QuantidadeCamposItem; ++c) {
            const CampoItem campo = CampoItem(c);
            const PosicaoCampo p = PosicaoDe(layout, campo);
            // Width 0 marks a field that the layout does not have.
            if (p.largura == 0) {
                EXPECT_TRUE(r.Texto(campo).isEmpty());
                continue;
            }
            // The expected text goes through what the record does to it: cut to the field's width,
            // then trimmed, since the cut may fall right after a blank.
            const QString esperado = campo == CampoItem::Marcador ? QStringLiteral("#")
                                                                  : valor(campo, n).left(p.largura).trimmed();
            EXPECT_EQ(r.Texto(campo), esperado) << "campo " << c << ", registro " << n;
        }
        // One byte per character: "ç" is 0xE7 in its place in the description.
        const qsizetype cedilha = valor(CampoItem::Descricao, n).indexOf(u'ç');
        // The position in the text is also the byte offset in the field, as no character takes
        // more than one byte. The cast matters where char is signed: E7 would come out as -25 and
        // never equal 231.
        EXPECT_EQ(static_cast<unsigned char>(r.Bytes(CampoItem::Descricao)[cedilha]), 0xE7);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, IdaEVoltaTest, ::testing::Values(LayoutItem::Atual, LayoutItem::Antigo),
                         [](const auto& info) {
                             return std::string(info.param == LayoutItem::Atual ? "Atual9640" : "Antigo9620");
                         });

} // namespace

namespace {

// The reference for AparaBrancos, one byte at a time. It trims the end first, so an all-blank
// field gives an empty view at its start and not at its end; the pointer comparison in the test
// below depends on that.
QByteArrayView AparaUmAUm(QByteArrayView b)
{
    qsizetype i = 0;
    qsizetype f = b.size();
    while (f > i && b[f - 1] == ' ') --f;
    while (i < f && b[i] == ' ') ++i;
    return b.sliced(i, f - i);
}

// The blanks are skipped in wide steps: a lone character at any distance from either
// end, and a field that is blank but for one byte, must still be found.
TEST(AparaBrancosTest, AchaOUnicoCaractereEmQualquerPosicao)
{
    // Widths just below, at and above powers of two, where a wide step ends and the leftover bytes
    // begin, plus 0 and two real field widths.
    for (const qsizetype largura : {0, 1, 7, 8, 9, 31, 32, 33, 63, 64, 65, 127, 128, 129, 200, 8000}) {
        // The byte is placed at the same distance from both ends. With -1 both positions fall
        // outside the field, which leaves it all blank; distances too large for the width do the
        // same.
        for (const qsizetype deslocamento : {-1, 0, 1, 7, 8, 9, 63, 64, 65, 100}) {
            // NUL, tab and the no-break space A0 can pass for blanks elsewhere, but must stop the
            // trimming here.
            for (const char c : {'a', '\0', '\t', '\xA0'}) {
                QByteArray b(largura, ' ');
                for (const qsizetype p : {deslocamento, largura - 1 - deslocamento})
                    if (p >= 0 && p < largura) b[p] = c;
                SCOPED_TRACE(testing::Message() << "largura " << largura << " deslocamento " << deslocamento
                                                << " byte " << int(static_cast<unsigned char>(c)));
                EXPECT_EQ(AparaBrancos(b), AparaUmAUm(b));
                // Equal contents are not enough: the view must also start at the same place inside
                // the original bytes.
                EXPECT_EQ(AparaBrancos(b).data() - b.constData(), AparaUmAUm(b).data() - b.constData());
            }
        }
    }
}

// The quick conversion gives what the code-page table gives, for every byte value and
// wherever the byte stands among the eight-byte steps.
TEST(DecodificaCampoTest, IgualAoCodigoDePaginaParaTodoByte)
{
    for (int v = 0; v < 256; ++v) {
        // The 21 letters make two steps of eight and a rest of five. The positions hit the first
        // step, both edges of the second, and the rest, while all other bytes stay plain ASCII.
        for (const qsizetype p : {0, 5, 7, 8, 15, 16, 20}) {
            QByteArray b("abcdefghijklmnopqrstu");
            b[p] = char(v);
            SCOPED_TRACE(testing::Message() << "byte " << v << " posicao " << p);
            EXPECT_EQ(DecodificaCampo(b), CodigoPagina::Decodifica(b));
        }
    }
    // From 80 to 9F Windows-1252 differs from Latin-1, so both ends of that range are checked, in
    // input shorter than one step.
    EXPECT_EQ(DecodificaCampo(QByteArray("\x80\x9F", 2)), CodigoPagina::Decodifica(QByteArray("\x80\x9F", 2)));
    EXPECT_EQ(DecodificaCampo(QByteArray("\x80", 1)), u"€");
    EXPECT_TRUE(DecodificaCampo({}).isEmpty());
}

} // namespace
