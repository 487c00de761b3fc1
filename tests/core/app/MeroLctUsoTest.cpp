#include "core/app/MeroLct.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What every command of mero-lct says when it is called the wrong way: one line naming the
// fault, then the usage text, on standard error, with exit status 2 and nothing on
// standard output. Nothing here reaches a file: the faults are found before any is read.
struct CasoUso {
    const char* nome;
    QStringList argumentos;
    const char* motivo; // the line after "mero-lct: "; "" when only the usage text is shown
};

void PrintTo(const CasoUso& c, std::ostream* os) { *os << c.nome; }

QStringList Proposta(const QStringList& sem = {}, const QStringList& mais = {})
{
    // A whole call, less the options named in `sem` (with their values), plus `mais`.
    const QList<QPair<QString, QString>> opcoes = {{"--planilha", "precos.csv"},
                                                   {"--cnpj", "11222333000181"},
                                                   {"--nome", "PAPELARIA BOA VISTA"},
                                                   {"--validade", "31/12/2027"}};
    QStringList args{"proposta", "COTACAO.LCT"};
    for (const auto& [opcao, valor] : opcoes)
        if (!sem.contains(opcao)) args << opcao << valor;
    return args + mais;
}

// mero-lct run in the test's own process, with a program folder of its own.
class MeroLctRoda : public ::testing::Test {
protected:
    int Roda(const QStringList& args)
    {
        QTextStream s(&saida), e(&erro);
        const int status = MeroLct::Executa(args, s, e, programa.path());
        s.flush();
        e.flush();
        return status;
    }

    QTemporaryDir programa;
    QString saida, erro;
};

class MeroLctUsoTest : public MeroLctRoda, public ::testing::WithParamInterface<CasoUso> {};

TEST_P(MeroLctUsoTest, MotivoEUso)
{
    const CasoUso& c = GetParam();
    EXPECT_EQ(Roda(c.argumentos), MeroLct::ErroDeUso);
    const QString motivo = QString::fromUtf8(c.motivo);
    const QString esperado = (motivo.isEmpty() ? QString() : QStringLiteral("mero-lct: ") + motivo + u'\n')
                             + MeroLct::TextoUso();
    EXPECT_EQ(erro.toStdString(), esperado.toStdString());
    EXPECT_TRUE(saida.isEmpty()) << saida.toStdString();
    // A usage error writes nothing, not even the working folders beside the program.
    EXPECT_TRUE(QDir(programa.path()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, MeroLctUsoTest,
    ::testing::Values(
        CasoUso{"SemComando", {}, ""},
        CasoUso{"ComandoDesconhecido", {"inventa"}, "Comando desconhecido: inventa"},
        // Help and version are commands of their own, not options of another command.
        CasoUso{"AjudaDepoisDoComando", {"info", "a.LCT", "--help"}, "Opção desconhecida: --help"},
        CasoUso{"VersaoDepoisDoComando", {"cadastro", "-v"}, "Opção desconhecida: -v"},

        CasoUso{"InfoSemArquivo", {"info"}, "info espera um arquivo."},
        CasoUso{"InfoDoisArquivos", {"info", "a.LCT", "b.LCT"}, "info espera um arquivo."},
        CasoUso{"InfoOpcaoDesconhecida", {"info", "a.LCT", "--xml"}, "Opção desconhecida: --xml"},
        CasoUso{"InfoMarcaComValor", {"info", "a.LCT", "--json=sim"}, "Opção desconhecida: --json=sim"},
        // The first fault in the order of the arguments is the one named.
        CasoUso{"InfoDuasOpcoesDesconhecidas", {"info", "--a", "--b"}, "Opção desconhecida: --a"},
        CasoUso{"InfoOpcaoDesconhecidaAntesDaFaltaDoArquivo", {"info", "--xml"}, "Opção desconhecida: --xml"},

        CasoUso{"PlanilhaSemArquivo", {"planilha", "-o", "x.csv"}, "planilha espera um arquivo de cotação."},
        CasoUso{"PlanilhaDoisArquivos", {"planilha", "a.LCT", "b.LCT"}, "planilha espera um arquivo de cotação."},
        CasoUso{"PlanilhaSaidaSemValor", {"planilha", "a.LCT", "-o"}, "A opção -o precisa de um valor."},
        CasoUso{"PlanilhaSaidaRepetida", {"planilha", "a.LCT", "-o", "x.csv", "-o", "y.csv"},
                "A opção -o foi dada mais de uma vez."},
        CasoUso{"PlanilhaOpcaoDaProposta", {"planilha", "a.LCT", "--nome", "X"}, "Opção desconhecida: --nome"},

        CasoUso{"PropostaSemCotacao", Proposta().mid(0, 1) + Proposta().mid(2),
                "proposta espera um arquivo de cotação."},
        CasoUso{"PropostaDuasCotacoes", Proposta({}, {"OUTRA.LCT"}), "proposta espera um arquivo de cotação."},
        CasoUso{"PropostaSemDocumento", Proposta({"--cnpj"}),
                "Informe o documento do fornecedor com --cnpj ou com --cpf."},
        CasoUso{"PropostaComOsDoisDocumentos", Proposta({}, {"--cpf", "52998224725"}),
                "Informe o documento do fornecedor com --cnpj ou com --cpf."},
        CasoUso{"PropostaSemPlanilha", Proposta({"--planilha"}), "Falta a opção --planilha."},
        CasoUso{"PropostaPrecosDeSemValor", Proposta({}, {"--precos-de"}), "A opção --precos-de precisa de um valor."},
        // Earlier prices make the spreadsheet optional, not the other options.
        CasoUso{"PropostaPrecosDeSemPlanilhaNemNome", Proposta({"--planilha", "--nome"}, {"--precos-de", "p"}),
                "Falta a opção --nome."},
        CasoUso{"PropostaSemNome", Proposta({"--nome"}), "Falta a opção --nome."},
        CasoUso{"PropostaSemValidade", Proposta({"--validade"}), "Falta a opção --validade."},
        CasoUso{"PropostaValidadeSemValor", Proposta({"--validade"}, {"--validade"}),
                "A opção --validade precisa de um valor."},
        CasoUso{"PropostaNomeRepetido", Proposta({}, {"--nome", "OUTRO"}), "A opção --nome foi dada mais de uma vez."},
        CasoUso{"PropostaPastaRepetida", Proposta({}, {"--pasta", "a", "--pasta", "b"}),
                "A opção --pasta foi dada mais de uma vez."},
        CasoUso{"PropostaOpcaoDesconhecida", Proposta({}, {"--cnjp", "1"}), "Opção desconhecida: --cnjp"},
        CasoUso{"PropostaPdfRepetido", Proposta({}, {"--pdf", "a.pdf", "--pdf"}),
                "A opção --pdf foi dada mais de uma vez."},
        CasoUso{"PropostaOpcaoDaPlanilha", Proposta({}, {"-o", "x.csv"}), "Opção desconhecida: -o"},
        // The checks come in a fixed order: the quotation, the document, then the other
        // options in the order of the usage text.
        CasoUso{"PropostaSemCotacaoNemDocumento", QStringList{"proposta", "--nome", "X"},
                "proposta espera um arquivo de cotação."},
        CasoUso{"PropostaSemDocumentoNemPlanilha", Proposta({"--cnpj", "--planilha"}),
                "Informe o documento do fornecedor com --cnpj ou com --cpf."},
        CasoUso{"PropostaSemPlanilhaNemValidade", Proposta({"--planilha", "--validade"}), "Falta a opção --planilha."},

        CasoUso{"CadastroSemArquivo", {"cadastro"}, "cadastro espera um arquivo JSON."},
        CasoUso{"CadastroDoisArquivos", {"cadastro", "a.json", "b.json"}, "cadastro espera um arquivo JSON."},
        CasoUso{"CadastroOpcaoDesconhecida", {"cadastro", "a.json", "--json"}, "Opção desconhecida: --json"},
        CasoUso{"CadastroPastaSemValor", {"cadastro", "a.json", "--pasta"}, "A opção --pasta precisa de um valor."},
        CasoUso{"CadastroPastaRepetida", {"cadastro", "a.json", "--pasta", "x", "--pasta", "y"},
                "A opção --pasta foi dada mais de uma vez."}),
    [](const ::testing::TestParamInfo<CasoUso>& i) { return std::string(i.param.nome); });

// What the parsing lets through: the command goes on to the file, which is where these stop.
struct CasoAceito {
    const char* nome;
    QStringList argumentos;
    const char* erro; // standard error, whole
};

void PrintTo(const CasoAceito& c, std::ostream* os) { *os << c.nome; }

class MeroLctArgumentosAceitosTest : public MeroLctRoda, public ::testing::WithParamInterface<CasoAceito> {
protected:
    const CasoAceito& Caso() const { return GetParam(); }
};

TEST_P(MeroLctArgumentosAceitosTest, ChegamAoArquivo)
{
    EXPECT_EQ(Roda(Caso().argumentos), MeroLct::Recusado) << erro.toStdString();
    // The messages name the file as the system writes paths (backslashes on Windows).
    const QString esperado = QString::fromUtf8(Caso().erro).replace(QStringLiteral("/nao/existe"),
                                                                    QDir::toNativeSeparators(QStringLiteral("/nao/existe")));
    EXPECT_EQ(erro.toStdString(), esperado.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, MeroLctArgumentosAceitosTest,
    ::testing::Values(
        // A lone "-" is a file name, not an option.
        CasoAceito{"TracoSozinhoEhArquivo", {"info", "-"}, "Não foi possível abrir o arquivo: -\n"},
        // A flag may be repeated; an option's value is taken as it stands, even with a dash.
        CasoAceito{"MarcaRepetida", {"info", "/nao/existe.LCT", "--json", "--json"},
                   "Não foi possível abrir o arquivo: /nao/existe.LCT\n"},
        CasoAceito{"ValorComTraco", {"planilha", "-o", "-x.csv", "/nao/existe.LCT"},
                   "Não foi possível abrir o arquivo: /nao/existe.LCT\n"},
        CasoAceito{"OpcoesEmQualquerOrdem",
                   {"proposta", "--validade", "31/12/2027", "--nome", "-X-", "--cpf", "52998224725", "/nao/existe.LCT",
                    "--planilha", "p.csv"},
                   "Não foi possível abrir o arquivo: /nao/existe.LCT\n"},
        // With earlier prices, no spreadsheet is needed: the quotation is where this stops.
        CasoAceito{"PrecosDeSemPlanilha",
                   {"proposta", "/nao/existe.LCT", "--cnpj", "11222333000181", "--nome", "X", "--validade", "31/12/2027",
                    "--precos-de", "/nao/existe", "--precos-de", "/nao/existe"},
                   "Não foi possível abrir o arquivo: /nao/existe.LCT\n"},
        CasoAceito{"CadastroComPasta", {"cadastro", "--pasta", "/tmp", "/nao/existe.json"},
                   "Não foi possível ler o arquivo /nao/existe.json.\n"}),
    [](const ::testing::TestParamInfo<CasoAceito>& i) { return std::string(i.param.nome); });

} // namespace
