#pragma once

#include "core/registration/DadosCadastro.h"
#include "core/common/ResultadoComando.h"
#include "core/common/TabelaTexto.h"

#include <QString>
#include <functional>

#include "core/registration/ControlesCadastro.h"
class Interacao;

enum class PessoaCadastro { Fisica, Juridica };

// The owners and partners of the registration screen: the entry frame "Cadastro de
// Sócio/Proprietário", its checks, and the list Grid_Proprietario whose rows the
// registration file stores. It works on the screen's control states; the screen passes
// how to ask for the focus and how to show the owners' tab.
class ProprietariosCadastro final {
public:
    ProprietariosCadastro(EstadoCadastro& controles, Interacao& interacao,
                          std::function<void(ControleCadastro)> pedeFoco, std::function<void()> mostraAba);

    TabelaTexto& Grade() { return m_grade; }
    const TabelaTexto& Grade() const { return m_grade; }
    PessoaCadastro PessoaAtual() const { return m_pessoa; }

    void EscolheFisica();
    void EscolheJuridica();
    // The option clicked by the person: nothing happens when it was already selected.
    void ClicaFisica();
    void ClicaJuridica();

    void FormataGridProprietario();
    void CarregaListaParticipacao();
    void CarregaListaEstadoCivil();
    // The participation drop-down opens: with a data row current, a listed legal
    // representative leaves only "2 - Membro do quadro societário" to choose.
    void AbreListaParticipacao();

    // The owner entry's boxes as an owner of the registration value: the document as DocSocio
    // holds it, the rest as typed.
    DadosSocio Entrada() const;
    // The entry box that shows an owner field.
    ControleCadastro CaixaDoCampo(CampoCadastro campo) const;

    // Cmd_InserePrp: the entry checked (ValidaSocio) and put into the list (InsereSocio).
    ResultadoComando Insere();
    // The entry into a row: a new last row when `nova`, else row `linha` overwritten.
    void MontaLinhaProprietario(bool nova, int linha, const QString& participacao);
    // Row `linha` back into the entry. False, with the entry as it was, when a list box of
    // the entry cannot take the row's value (a UF or a street type read from a file).
    bool CarregaLinhaProprietario(int linha);
    // Double click on the list: the current row is copied into the entry for editing and
    // stays listed until the entry is inserted (it then takes the row's place in the
    // list's rules) or the row is removed. A row the entry cannot take is not copied, and
    // the common error box says so.
    void DuploClique();
    // "Remover da lista": the row being edited leaves the list, and the entry is emptied.
    ResultadoComando RemoveDaLista();
    // The data row the entry is editing (0: none).
    int LinhaEmEdicao() const { return m_linhaEmEdicao; }
    // The list was emptied: no row is being edited any more.
    void LimpaLista();
    // Row `linha` as the registration file stores an owner, and an owner read from a file
    // as a new last row (the composed address and the person type rebuilt).
    DadosSocio Socio(int linha) const;
    void AdicionaSocio(const DadosSocio& socio);
    // The entry as after an insertion.
    void ReiniciaEntrada();

private:
    QString& Texto(ControleCadastro controle);
    const QString& Texto(ControleCadastro controle) const;
    QString Aparado(ControleCadastro controle) const;

    EstadoCadastro& m_ctl;
    Interacao& m_interacao;
    std::function<void(ControleCadastro)> m_pedeFoco;
    std::function<void()> m_mostraAba;
    TabelaTexto m_grade;
    PessoaCadastro m_pessoa = PessoaCadastro::Fisica;
    int m_linhaEmEdicao = 0;
};
