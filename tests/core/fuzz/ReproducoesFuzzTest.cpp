// Every input the fuzz targets start from, and every input that once broke one of them
// (saved under tests/data/fuzz/<target>/), run through the target's own check.
#include "Verificacoes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

// One input and the name of the target whose check it must pass.
struct Entrada {
    std::string alvo;
    std::string origem; // for the message: the file, and the line for a line seed
    QByteArray bytes;
    std::string nome;   // the case's name
};

// gtest accepts only letters, digits and underscores in a case's name, so "a-b.csv" ends as
// "a_b_csv". Paths that differ only in replaced characters would collide.
std::string NomeDoCaso(const std::string& alvo, const QString& origem)
{
    std::string nome = alvo + "_" + origem.toStdString();
    for (char& c : nome)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return nome;
}

// Adds each readable file below the folder, subfolders included. A missing folder adds nothing.
void AcrescentaPasta(std::vector<Entrada>& entradas, const std::string& alvo, const QString& pasta)
{
    QDirIterator it(pasta, QDir::Files, QDirIterator::Subdirectories);
    QStringList arquivos;
    while (it.hasNext()) arquivos.append(it.next());
    // The directory iterator promises no order; sorting keeps the cases in the same one on each
    // run.
    arquivos.sort();
    for (const QString& caminho : arquivos) {
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly)) continue;
        // A relative path keeps the case's name free of where the sources are.
        const QString relativo = QDir(QStringLiteral(MERO_DADOS_TESTE "/..")).relativeFilePath(caminho);
        entradas.push_back({alvo, caminho.toStdString(), f.readAll(), NomeDoCaso(alvo, relativo)});
    }
}

std::vector<Entrada> Entradas()
{
    std::vector<Entrada> entradas;
    const QString dados = QStringLiteral(MERO_DADOS_TESTE);
    AcrescentaPasta(entradas, "arquivo_itens", QStringLiteral(MERO_EXEMPLOS));
    AcrescentaPasta(entradas, "arquivo_itens", dados + "/cotacoes");
    AcrescentaPasta(entradas, "planilha_csv", dados + "/planilhas");
    AcrescentaPasta(entradas, "rascunho", dados + "/rascunhos");
    AcrescentaPasta(entradas, "xml_pasta", dados + "/xml-pasta");
    QFile linhas(dados + "/numeros-texto.txt");
    if (linhas.open(QIODevice::ReadOnly)) {
        int n = 0;
        // Empty lines are inputs too: "1\n\n2\n" gives four, the last one empty.
        for (const QByteArray& linha : linhas.readAll().split('\n')) {
            ++n;
            entradas.push_back({"numero_texto", "numeros-texto.txt:" + std::to_string(n), linha,
                                "numero_texto_linha_" + std::to_string(n)});
        }
    }
    // Folders follow the target's name, so a new target in Alvos brings its saved inputs without a
    // change here.
    for (const Fuzz::AlvoFuzz& alvo : Fuzz::Alvos()) AcrescentaPasta(entradas, alvo.nome, dados + "/fuzz/" + alvo.nome);
    return entradas;
}

class ReproducoesFuzzTest : public ::testing::TestWithParam<Entrada> {};

TEST_P(ReproducoesFuzzTest, VerificacaoDoAlvoPassa)
{
    const Entrada& e = GetParam();
    const Fuzz::Verificacao verifica = Fuzz::Procura(QByteArrayView(e.alvo.data(), qsizetype(e.alvo.size())));
    // An unknown target name fails the case instead of passing unnoticed.
    ASSERT_NE(verifica, nullptr) << "no check named " << e.alvo;
    // The check returns its complaint as text; empty means it passed.
    EXPECT_EQ(verifica(e.bytes).toStdString(), "") << e.origem;
}

// Entradas reads the files while the tests are registered, before any case runs.
INSTANTIATE_TEST_SUITE_P(Entradas, ReproducoesFuzzTest, ::testing::ValuesIn(Entradas()),
                         [](const ::testing::TestParamInfo<Entrada>& info) { return info.param.nome; });

} // namespace
