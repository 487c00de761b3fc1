#pragma once

class Interacao;
class MDIPrincipal;
class QString;
class QWidget;
struct IdentificacaoFornecedor;

// The one place where the work screens are made. The main window shows what comes back as
// a child window (MDIPrincipal::MostraTela), which owns it from then on.

// frm_Recebimento_Proposta. When it closes it gives the main window its menus back
// (MDIPrincipal::HabilitaMenus).
QWidget* CriaTelaProposta(MDIPrincipal& principal, IdentificacaoFornecedor& identificacao, Interacao& interacao);

// Loads a quotation into a proposal screen made by CriaTelaProposta, as its open dialog would.
void CarregaNaTelaProposta(QWidget* tela, const QString& caminho);

// frm_cad_for_dados. The supplier it reads shows on the proposal screen, if open; when it closes
// the screens that waited for it take input again.
QWidget* CriaTelaCadastro(MDIPrincipal& principal, IdentificacaoFornecedor& identificacao, Interacao& interacao);
