// What the printed proposal takes from the pages' rules: the PDF's default name, and the
// head's masked boxes printed empty when nobody filled them.
#include "AmostraProposta.h"
#include "InteracaoRoteirizada.h"
#include "LeituraPagina.h"

#include "core/common/CodigoPagina.h"
#include "core/document/DocumentoImpressao.h"
#include "core/document/DocumentoProposta.h"
#include "core/document/GeracaoDocumento.h"
#include "core/document/TextosImpressao.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One call of DocumentoImpressao::NomePdf: the two texts passed in and the file name they must
// give.
struct CasoNome {
    const char* nome;
    const char16_t* digitos;
    const char16_t* processo;
    const char16_t* arquivo;
};

class NomePdf : public testing::TestWithParam<CasoNome> { };

TEST_P(NomePdf, SoComProcessoEDocumentoEmDigitos)
{
    const CasoNome& c = GetParam();
    // Both sides go through Std so that a failure shows the two names as plain text.
    EXPECT_EQ(Std(DocumentoImpressao::NomePdf(QStringView(c.digitos), QStringView(c.processo))),
              Std(QString::fromUtf16(c.arquivo)));
}

// A good process text is turned round in the name: 000457/2026 becomes 2026_000457, after the
// document's digits. An empty part, a letter among the digits or a second slash drops both
// numbers, and the name falls back to Proposta.pdf. The case ending in "/.." also shows that no
// path piece gets into the name.
INSTANTIATE_TEST_SUITE_P(
    Casos, NomePdf,
    testing::Values(CasoNome{"Cnpj", u"11222333000181", u"000457/2026", u"Proposta_11222333000181_2026_000457.pdf"},
                    CasoNome{"Cpf", u"52998224725", u"000031/2025", u"Proposta_52998224725_2025_000031.pdf"},
                    CasoNome{"ProcessoVazio", u"11222333000181", u"", u"Proposta.pdf"},
                    CasoNome{"ProcessoComBarraAMais", u"11222333000181", u"000457/2026/..", u"Proposta.pdf"},
                    CasoNome{"ProcessoComLetras", u"11222333000181", u"00045A/2026", u"Proposta.pdf"},
                    CasoNome{"DocumentoVazio", u"", u"000457/2026", u"Proposta.pdf"}),
    [](const auto& info) { return std::string(info.param.nome); });

// A masked box left empty prints empty; everything else of the page stays byte for byte.
struct CasoMascara {
    const char* nome;
    // A pointer to member, so that one test body can set a different field in each case.
    QString DadosDocumentoProposta::*campo;
    const char16_t* vazio;
    const char16_t* parcial;
    const char16_t* rotulo;
};

class MascaraVazia : public testing::TestWithParam<CasoMascara> { };

TEST_P(MascaraVazia, ImprimeVaziaEORestoDaPaginaNaoMuda)
{
    const CasoMascara& c = GetParam();
    // Three copies that differ in the tested field alone: the bare mask, a null text, and a mask
    // filled in part. Any other difference between the pages would then come from how that field
    // is printed.
    DadosDocumentoProposta comMascara = AmostraProposta::Dados();
    comMascara.*c.campo = QString::fromUtf16(c.vazio);
    DadosDocumentoProposta semNada = comMascara;
    semNada.*c.campo = QString();
    DadosDocumentoProposta parcial = comMascara;
    parcial.*c.campo = QString::fromUtf16(c.parcial);

    const auto cabecalho = [](const DadosDocumentoProposta& d) {
        // The CNPJ line is a fixed text, the same for all three copies.
        return MontaCabecalhoProposta(d.Txt_Nome, d.Txt_PrsLct, u"CNPJ12.345.678/0001-95"_s, d);
    };
    const QString pagina = cabecalho(comMascara);
    // Comparing whole headers proves both halves of the rule at once: the mask prints as a null
    // field does, and nothing around it moves.
    EXPECT_EQ(Std(pagina), Std(cabecalho(semNada)));
    EXPECT_FALSE(pagina.contains(QString::fromUtf16(c.vazio)));
    // The label is right before the (now empty) value.
    const QString rotulo = QString::fromUtf16(c.rotulo);
    // Must stop the test here: with the label missing, indexOf gives -1 and the cut below would
    // start at a meaningless place.
    ASSERT_GE(pagina.indexOf(rotulo), 0);
    // Blanks may stand between the label and the closing tag, so they are trimmed first; only the
    // label's first occurrence is looked at.
    EXPECT_TRUE(pagina.mid(pagina.indexOf(rotulo) + rotulo.size()).trimmed().startsWith(u"</p>"))
        << Std(pagina.mid(pagina.indexOf(rotulo), 80));
    // A box typed only in part prints as it shows: it is no longer empty.
    EXPECT_TRUE(cabecalho(parcial).contains(parcial.*c.campo));
}

// The telephone field comes twice because its mask has two shapes, with four or five places before
// the hyphen; both must count as empty. Each label is searched for literally, so the blank after
// "Fax:" matters.
INSTANTIATE_TEST_SUITE_P(
    Casos, MascaraVazia,
    testing::Values(CasoMascara{"Telefone", &DadosDocumentoProposta::Msk_TelFrn, u"(__) ____-____", u"(19) ____-____",
                                u"Telefone:</strong>"},
                    CasoMascara{"Fax", &DadosDocumentoProposta::Msk_FaxFrn, u"(__) ____-____", u"(19) 3232-____",
                                u"Fax: </strong>"},
                    CasoMascara{"CelularVazio", &DadosDocumentoProposta::Msk_TelFrn, u"(__) _____-____",
                                u"(11) 9____-____", u"Telefone:</strong>"},
                    CasoMascara{"CpfRepresentante", &DadosDocumentoProposta::Msk_CpfRep, u"___.___.___-__",
                                u"123.___.___-__", u"CPF:</strong>"}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
