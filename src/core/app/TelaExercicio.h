#pragma once

#include "core/common/IdentificacaoFornecedor.h"
#include "core/common/Interacao.h"

#include <QString>

// The identification form (FrmExercicio) without its widgets: the name, the document
// option and the two masked fields as their displayed texts, what is shown, where the
// focus goes, and the confirmation that fills IdentificacaoFornecedor.
//
// The window feeds every edit in (DefineNome, DefineTextoCgc, ...), calls the action of
// the event, then shows the model's state again.
class TelaExercicio final {
public:
    enum class Opcao { Juridica, Fisica };
    enum class Campo { Text1, opt_Juridica, opt_Fisica, msk_CGC, msk_CPF, Cmd_Confirma, Cmd_Sair };
    enum class Resultado {
        Recusada,     // a message was shown; the form stays open
        AbreProposta, // IdentificacaoFornecedor is filled: open the proposal screen, close the form
    };

    TelaExercicio(IdentificacaoFornecedor& identificacao, Interacao& interacao);

    // The form's load: C.N.P.J. chosen, both document fields empty, focus on the name.
    void Carrega();

    const QString& Nome() const { return m_nome; }
    void DefineNome(const QString& nome) { m_nome = nome; }
    Opcao OpcaoEscolhida() const { return m_opcao; }
    const QString& TextoCgc() const { return m_textoCgc; }
    void DefineTextoCgc(const QString& exibido) { m_textoCgc = exibido; }
    const QString& TextoCpf() const { return m_textoCpf; }
    void DefineTextoCpf(const QString& exibido) { m_textoCpf = exibido; }

    QString LegendaFrame6() const;
    bool CgcVisivel() const { return m_opcao == Opcao::Juridica; }
    bool CpfVisivel() const { return m_opcao == Opcao::Fisica; }

    Campo Foco() const { return m_foco; }
    void DefineFoco(Campo campo) { m_foco = campo; }

    // The option actions: both document fields go back to empty, so switching the option
    // always clears what was typed.
    void EscolheJuridica();
    void EscolheFisica();

    // The name is kept in capitals each time it loses the focus.
    void NomePerdeFoco();

    // The document is checked first, then the name.
    Resultado Confirma();

private:
    IdentificacaoFornecedor& m_identificacao;
    Interacao& m_interacao;
    QString m_nome;
    Opcao m_opcao = Opcao::Juridica;
    QString m_textoCgc;
    QString m_textoCpf;
    Campo m_foco = Campo::Text1;
};
