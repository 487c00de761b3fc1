/*
 * Drives a proposal screen as its window would, so that tests can load a quotation, move through
 * the grids, type and read back what is shown. SetUp opens the screen, Carrega writes a quotation
 * file and has the open dialog answer with it, and the typing helpers work on the rows this
 * brings. File choices and answers are queued in pessoa before the command that asks for them.
 */
#pragma once

#include "CotacaoProposta.h"
#include "InteracaoRoteirizada.h"
#include "core/proposal/ColunasProposta.h"
#include "core/proposal/TelaProposta.h"
#include "core/proposal/TextosProposta.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A proposal screen without a window over a program folder of its own, a supplier
// identified by CNPJ and today fixed at 21/12/2026.
class TelaPropostaTeste : public ::testing::Test {
protected:
    static inline const QString CnpjFornecedor = QStringLiteral("11.222.333/0001-81");
    static inline const QString CpfFornecedor = QStringLiteral("529.982.247-25");

    void SetUp() override { Abre(CnpjFornecedor, "1"); }

    // May be called again within a test: the new screen replaces the old one, while the folder and
    // its files stay.
    void Abre(const QString& documento, const QString& tipo)
    {
        id.NomeFornecedor = QStringLiteral("PAPELARIA BOA VISTA LTDA");
        id.TipoDocumento = tipo;
        id.DocumentoFormatado = documento;
        tela = std::make_unique<TelaProposta>(id, pessoa, programa.path());
        // Set before Carrega, so that loading cannot see the real date.
        tela->DefineRelogio([] { return QDate(2026, 12, 21); });
        tela->Carrega();
    }

    QString GravaCotacao(const QByteArray& bytes, const QString& nome = QStringLiteral("COTACAO.LCT"))
    {
        const QString caminho = programa.filePath(nome);
        QFile f(caminho);
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return caminho;
    }

    void Carrega(const std::vector<CotacaoProposta::Item>& itens, LayoutItem layout = LayoutItem::Atual)
    {
        pessoa.arquivosAbrir = {GravaCotacao(CotacaoProposta::Monta(itens, layout))};
        tela->ClicaCmd_LocalizarArq();
    }

    // As the window sends them: moving to a cell fires RowColChange then SelChange.
    void VaiPara(int linha, int coluna)
    {
        tela->Grid_DadosArq().DefineCelulaAtual(linha, coluna);
        tela->RowColChangeGrid_DadosArq();
        tela->SelChangeGrid_DadosArq();
    }

    void Digita(const QString& texto)
    {
        for (QChar c : texto) tela->TeclaGrid_DadosArq(c.unicode());
    }

    // Types a unit value and a brand in row `linha` of the item grid.
    void Preenche(int linha, const QString& valor, const QString& marca)
    {
        VaiPara(linha, ColItens::Valor);
        Digita(valor);
        // Leaves the value cell even when `marca` is empty.
        VaiPara(linha, ColItens::Marca);
        Digita(marca);
    }

    const QString& Item(int linha, int coluna) { return tela->Grid_DadosArq().Texto(linha, coluna); }
    const QString& Copia(int linha, int coluna) { return tela->Gasparzinho().Texto(linha, coluna); }
    const QString& Lote(int linha, int coluna) { return tela->Grid_Atualizacao().Texto(linha, coluna); }
    const QString& Texto(ControleProposta controle) { return tela->Texto(controle); }

    QTemporaryDir programa;
    IdentificacaoFornecedor id;
    InteracaoRoteirizada pessoa;
    // Declared last so that it is destroyed first, before pessoa and the folder it was built with.
    std::unique_ptr<TelaProposta> tela;
};
