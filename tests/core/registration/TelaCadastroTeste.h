#pragma once

#include "InteracaoRoteirizada.h"
#include "core/common/PastasTrabalho.h"
#include "core/registration/ColunasProprietario.h"
#include "core/registration/ControlesCadastro.h"
#include "core/registration/Destaques.h"
#include "core/registration/ListasCadastro.h"
#include "core/registration/TelaCadastro.h"
#include "core/registration/TextosCadastro.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// Readable failures: texts printed as text, controls by their names.
[[maybe_unused]] static void PrintTo(const QString& texto, std::ostream* saida)
{
    *saida << '"' << texto.toStdString() << '"';
}
[[maybe_unused]] static void PrintTo(ControleCadastro controle, std::ostream* saida)
{
    *saida << ControlesCadastro::Nome(controle).toStdString();
}

// Controls, in the order of their list.
using ListaCaixas = QList<ControleCadastro>;

// A registration screen without a window over a program folder of its own (with its icon),
// loaded and activated for a supplier identified by CNPJ, as the main window opens it.
class TelaCadastroTeste : public ::testing::Test {
protected:
    static inline const QString CnpjFornecedor = QStringLiteral("11.222.333/0001-81");
    static inline const QString CpfFornecedor = QStringLiteral("529.982.247-25");
    static inline const QString CpfSocio = QStringLiteral("111.444.777-35");
    // The alphanumeric form, as a company registered since July 2026 has it.
    static inline const QString CnpjSocio = QStringLiteral("12.ABC.345/01DE-35");

    void SetUp() override
    {
        ASSERT_TRUE(programa.isValid());
        QFile icone(PastasTrabalho::CaminhoIcone(programa.path()));
        ASSERT_TRUE(icone.open(QIODevice::WriteOnly));
        icone.write("icone");
        icone.close();
        Abre(CnpjFornecedor);
    }

    void Abre(const QString& documento)
    {
        id.NomeFornecedor = QStringLiteral("Papelaria Boa Vista Ltda");
        id.TipoDocumento = documento.size() == 18 ? QStringLiteral("1") : QStringLiteral("2");
        id.DocumentoFormatado = documento;
        tela = std::make_unique<TelaCadastro>(id, pessoa, programa.path());
        carga = tela->Carrega();
        tela->Ativa();
    }

    const QString& Texto(ControleCadastro controle) const { return tela->Texto(controle); }
    const EstadoControle& Ctl(ControleCadastro controle) const { return tela->Controles().Controle(controle); }
    bool Amarelo(ControleCadastro controle) const { return Ctl(controle).corFundo == Destaques::Amarelo; }
    // The yellow boxes, in the order of the controls' list.
    ListaCaixas Amarelos() const
    {
        ListaCaixas amarelas;
        for (int i = 0; i < ControlesCadastro::Quantos; ++i)
            if (Amarelo(ControleCadastro(i))) amarelas.append(ControleCadastro(i));
        return amarelas;
    }
    // The same controls in the order of their list, to compare with Amarelos().
    static ListaCaixas Ordenadas(ListaCaixas caixas)
    {
        std::sort(caixas.begin(), caixas.end());
        return caixas;
    }

    // A natural-person owner filled in every box the checks look at.
    void PreencheSocio(const QString& cpf, const QString& nome, const QString& participacao)
    {
        using namespace ControlesCadastro;
        tela->DefineTexto(Msk_CpfProp, cpf);
        tela->DefineTexto(Txt_NomeProprietario, nome);
        tela->DefineTexto(Txt_NacionalidadePro, QStringLiteral("Brasileira"));
        tela->DefineTexto(Txt_RgProprietario, QStringLiteral("MG-12.345.678"));
        tela->DefineTexto(Txt_OrgExpProp, QStringLiteral("SSP/MG"));
        tela->DefineTexto(Txt_LogradouroProprietario, QStringLiteral("das Flores"));
        tela->DefineTexto(TxT_NroEndPrp, QStringLiteral("120"));
        tela->DefineTexto(Txt_ComplementoPrp, QStringLiteral("apto 3"));
        tela->DefineTexto(Txt_BairroProprietario, QStringLiteral("Centro"));
        tela->DefineTexto(Txt_CidadeSocio, QStringLiteral("Belo Horizonte"));
        tela->DefineTexto(Msk_CepProprietario, QStringLiteral("30.130-010"));
        tela->EscolheLista(Cmb_tipoParticipacao, participacao);
    }

    const QString& Socio(int linha, int coluna) { return tela->Grid_Proprietario().Texto(linha, coluna); }

    QTemporaryDir programa;
    IdentificacaoFornecedor id;
    InteracaoRoteirizada pessoa;
    std::unique_ptr<TelaCadastro> tela;
    ResultadoComando carga;
};
