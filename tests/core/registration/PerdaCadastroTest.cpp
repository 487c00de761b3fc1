/*
 * Drives the registration screen through closing, emptying and opening another file, with a
 * scripted person who answers whatever it asks. The fixture writes a second file to disk and wraps
 * each way out in a method of one signature, so that a table of member pointers can be crossed
 * with tables of screen states. One parameterised suite makes a change first and expects the
 * question; the other brings the screen to a state with nothing to lose and expects none. Both
 * clear the scripted record after the preparation, so that only messages of the way out are
 * judged.
 */
#include "AmostraCadastro.h"
#include "TelaCadastroTeste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

namespace {

using namespace ControlesCadastro;
namespace T = TextosCadastro;
namespace L = ListasCadastro;

// Leaving the registration screen, emptying it and reading another file over it throw away
// what was typed: each asks first when there is something to lose, and only then.
class PerdaCadastroTest : public TelaCadastroTeste {
protected:
    // The base set-up comes first, since the folder of `programa` is used here. The file is closed
    // before any test opens it, so its bytes are on disk by then.
    void SetUp() override
    {
        TelaCadastroTeste::SetUp();
        outro = QDir(programa.path()).filePath(QStringLiteral("outro.LCT"));
        QFile f(outro);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        DadosCadastro empresa = AmostraCadastro::Empresa({QStringLiteral("Marcenaria")});
        // A street type of the screen's list, so the file loads whole.
        empresa.DefineFornecedor(CampoCadastro::TipoLogradouro, QStringLiteral("PRAÇA"));
        f.write(AmostraCadastro::Bytes(empresa));
        f.close();
        pessoa.Limpa();
    }

    // Every box's text and tick and both lists, to see that a "Não" changed nothing.
    QStringList Tela() const
    {
        QStringList estado;
        for (int i = 0; i < Quantos; ++i)
            estado << Ctl(ControleCadastro(i)).texto << QString::number(Ctl(ControleCadastro(i)).marcado);
        // Row 0 is the header and is skipped. A row added or removed changes the length of the
        // list, so the comparison notices it as well as a changed cell.
        for (const TabelaTexto* grade : {&tela->Grid_Atividade(), &tela->Grid_Proprietario()})
            for (int linha = 1; linha < grade->Linhas(); ++linha)
                for (int coluna = 0; coluna < grade->Colunas(); ++coluna) estado << grade->Texto(linha, coluna);
        return estado;
    }

public:
    // The three ways out, each answered as `resposta` when it asks. True when the screen
    // went on (closed, emptied, read the other file).
    bool Sai(Resposta resposta)
    {
        // The answer has to be queued before the call, because the question is asked and answered
        // inside it.
        pessoa.respostas = {resposta};
        return tela->ConfirmaSaida();
    }
    bool Cancela(Resposta resposta)
    {
        pessoa.respostas = {resposta};
        return tela->ClicaMnu_Cancelar().Ok();
    }
    bool LeOutro(Resposta resposta)
    {
        pessoa.respostas = {resposta};
        pessoa.arquivosAbrir = {outro};
        return tela->ClicaCmd_LocalizarArq().Ok();
    }

    // Public because the lambdas of `kSemPerda` stand outside the class and cannot reach the
    // protected member.
    const QString& Outro() const { return outro; }

protected:
    QString outro;
};

struct CaminhoPerda {
    const char* nome;
    bool (PerdaCadastroTest::*executa)(Resposta);
    // The address of the text, not a copy: the text itself is read only when a test runs.
    const QString* pergunta;
};

struct CasoAlteracao {
    const char* nome;
    std::function<void(TelaCadastroTeste&, TelaCadastro&)> altera;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type; without it a failure would print the raw bytes of the case.
void PrintTo(const CaminhoPerda& c, std::ostream* os) { *os << c.nome; }
void PrintTo(const CasoAlteracao& c, std::ostream* os) { *os << c.nome; }

const CaminhoPerda kCaminhos[] = {
    {"Sair", &PerdaCadastroTest::Sai, &T::PerguntaSair},
    {"Cancelar", &PerdaCadastroTest::Cancela, &T::PerguntaCancelar},
    {"LocalizarArquivo", &PerdaCadastroTest::LeOutro, &T::PerguntaOutroArquivo},
};

class AlteracaoPerguntaTest : public PerdaCadastroTest,
                              public testing::WithParamInterface<std::tuple<CaminhoPerda, CasoAlteracao>> {};

TEST_P(AlteracaoPerguntaTest, PerguntaENaoDeixaTudoComoEstava)
{
    const auto& [caminho, alteracao] = GetParam();
    alteracao.altera(*this, *tela);
    pessoa.Limpa();
    // Guards the rest of the test: a change that did not register would leave nothing to ask
    // about.
    ASSERT_TRUE(tela->HaAlteracoes());
    const QStringList antes = Tela();

    EXPECT_FALSE((this->*caminho.executa)(Resposta::Nao));
    ASSERT_EQ(pessoa.mensagens.size(), 1);
    EXPECT_TRUE(pessoa.mensagens[0].pergunta);
    EXPECT_EQ(pessoa.mensagens[0].texto, *caminho.pergunta);
    EXPECT_EQ(pessoa.mensagens[0].titulo, T::Atencao);
    EXPECT_EQ(pessoa.mensagens[0].botoes, Botoes::SimNao);
    EXPECT_EQ(Tela(), antes);
    EXPECT_TRUE(tela->HaAlteracoes());

    // The "Não" left the change in place, so the same screen can be asked again. Clearing makes
    // message 0 the new question; the count is not checked, as a way that goes on may show further
    // messages.
    pessoa.Limpa();
    EXPECT_TRUE((this->*caminho.executa)(Resposta::Sim));
    ASSERT_FALSE(pessoa.mensagens.isEmpty());
    EXPECT_EQ(pessoa.mensagens[0].texto, *caminho.pergunta);
}

// Each case makes its change through the screen's own calls. The last two only type into an entry
// box and add nothing to a list, and that already counts as something to lose.
const CasoAlteracao kAlteracoes[] = {
    {"CaixaDigitada", [](TelaCadastroTeste&, TelaCadastro& t) { t.DefineTexto(Txt_CidadeFrn, QStringLiteral("Contagem")); }},
    {"CaixaMarcada", [](TelaCadastroTeste&, TelaCadastro& t) { t.ClicaChk_MicroEmpresa(true); }},
    {"ListaEscolhida", [](TelaCadastroTeste&, TelaCadastro& t) { t.EscolheLista(Cmb_UfFRN, QStringLiteral("SP")); }},
    {"TipoDePessoaTrocado", [](TelaCadastroTeste&, TelaCadastro& t) { t.ClicaOpt_PessoaFisica(); }},
    {"AtividadeAdicionada",
     [](TelaCadastroTeste&, TelaCadastro& t) {
         t.DefineTexto(Txt_Atividade, QStringLiteral("Papelaria"));
         t.ClicaCmd_AddAtividade();
     }},
    {"AtividadeSoDigitada", [](TelaCadastroTeste&, TelaCadastro& t) { t.DefineTexto(Txt_Atividade, QStringLiteral("Papelaria")); }},
    {"SocioSoDigitado", [](TelaCadastroTeste&, TelaCadastro& t) { t.DefineTexto(Txt_NomeProprietario, QStringLiteral("Ana")); }},
};

INSTANTIATE_TEST_SUITE_P(Casos, AlteracaoPerguntaTest,
                         testing::Combine(testing::ValuesIn(kCaminhos), testing::ValuesIn(kAlteracoes)),
                         [](const auto& info) {
                             // Gives names such as "Sair_CaixaDigitada". The names must be unique
                             // within the suite, so two cases of one table cannot share a `nome`.
                             return std::string(std::get<0>(info.param).nome) + "_" + std::get<1>(info.param).nome;
                         });

// An owner inserted is typed work as well, and so is one taken back for editing.
TEST_F(PerdaCadastroTest, SocioInseridoTambemPergunta)
{
    PreencheSocio(CpfSocio, QStringLiteral("Ana"), L::MembroQuadro);
    ASSERT_TRUE(tela->ClicaCmd_InserePrp().Ok());
    // The insertion emptied the name and document boxes, so what is left to lose is mainly the row
    // in the list.
    pessoa.Limpa();
    EXPECT_FALSE(Sai(Resposta::Nao));
    EXPECT_EQ(pessoa.Textos(), QStringList{T::PerguntaSair});
}

// Nothing typed since the screen matched a file or was emptied: no way out asks.
struct CasoSemPerda {
    const char* nome;
    std::function<void(PerdaCadastroTest&, TelaCadastro&, InteracaoRoteirizada&)> prepara;
};

void PrintTo(const CasoSemPerda& c, std::ostream* os) { *os << c.nome; }

class SemPerdaTest : public PerdaCadastroTest,
                     public testing::WithParamInterface<std::tuple<CaminhoPerda, CasoSemPerda>> {};

TEST_P(SemPerdaTest, NadaPergunta)
{
    const auto& [caminho, caso] = GetParam();
    caso.prepara(*this, *tela, pessoa);
    pessoa.Limpa();
    EXPECT_FALSE(tela->HaAlteracoes());
    // "Não" is scripted on purpose: if a question did come, the way out would be refused and
    // return false. Plain messages are allowed below, questions are not.
    EXPECT_TRUE((this->*caminho.executa)(Resposta::Nao));
    for (const InteracaoRoteirizada::Registro& r : pessoa.mensagens) EXPECT_FALSE(r.pergunta) << r.texto.toStdString();
}

const CasoSemPerda kSemPerda[] = {
    {"AoAbrir", [](PerdaCadastroTest&, TelaCadastro&, InteracaoRoteirizada&) {}},
    // The screen's own capitals are no typing.
    {"RazaoSocialEmMaiusculas", [](PerdaCadastroTest&, TelaCadastro& t, InteracaoRoteirizada&) { t.PerdeFocoTxt_RazaoSocial(); }},
    {"AposLerUmArquivo",
     [](PerdaCadastroTest& teste, TelaCadastro& t, InteracaoRoteirizada& p) {
         p.arquivosAbrir = {teste.Outro()};
         // A failed ASSERT leaves only this lambda, not the test, which then goes on with its own
         // checks.
         ASSERT_TRUE(t.ClicaCmd_LocalizarArq().Ok());
     }},
    {"AposCancelar",
     [](PerdaCadastroTest&, TelaCadastro& t, InteracaoRoteirizada& p) {
         // The typed city gives Cancelar something to ask about, so the case tests a screen that
         // was really emptied, not one never touched.
         t.DefineTexto(Txt_CidadeFrn, QStringLiteral("Contagem"));
         p.respostas = {Resposta::Sim};
         ASSERT_TRUE(t.ClicaMnu_Cancelar().Ok());
     }},
    {"AposGerar",
     [](PerdaCadastroTest& teste, TelaCadastro& t, InteracaoRoteirizada& p) {
         const QString pessoaFisica = QFileInfo(teste.Outro()).dir().filePath(QStringLiteral("fisica.LCT"));
         QFile f(pessoaFisica);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         DadosCadastro fisica = AmostraCadastro::Pessoa(QStringLiteral("529.982.247-25"));
         fisica.DefineFornecedor(CampoCadastro::TipoLogradouro, QStringLiteral("PRAÇA"));
         f.write(AmostraCadastro::Bytes(fisica));
         f.close();
         p.arquivosAbrir = {pessoaFisica};
         ASSERT_TRUE(t.ClicaCmd_LocalizarArq().Ok());
         // Makes the screen differ from the file just read, so that only the generation can bring
         // `HaAlteracoes` back to false.
         t.DefineTexto(Txt_CidadeFrn, QStringLiteral("Contagem"));
         p.respostas = {Resposta::Nao}; // keep the folder
         ASSERT_TRUE(t.ClicaCmd_GerarArq().Ok());
     }},
};

INSTANTIATE_TEST_SUITE_P(Casos, SemPerdaTest,
                         testing::Combine(testing::ValuesIn(kCaminhos), testing::ValuesIn(kSemPerda)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).nome) + "_" + std::get<1>(info.param).nome;
                         });

} // namespace
