/*
 * Keeps the state of the proposal screen and turns the person's keys, clicks and commands into
 * changes of the proposal. Handlers open an Evento, and when the outermost one ends the proposal
 * is copied into the controls and mudou is emitted, so nested handlers cause one refresh. Longer
 * work goes to m_ops, which calls back here to ask about unsaved values, to open a draft after a
 * load and to note how a lot was left. Typed and pasted prices go through PrecificaCelula into the
 * undo history, while the grid's own signal takes them to the draft.
 */
#include "core/proposal/TelaProposta.h"

#include "core/common/Mascaras.h"
#include "core/common/PastasTrabalho.h"
#include "core/common/NumeroTexto.h"
#include "core/proposal/CamposDadosPessoais.h"
#include "core/proposal/ChaveRascunho.h"
#include "core/proposal/ColunasProposta.h"
#include "core/proposal/LotesProposta.h"
#include "core/proposal/FontePrecos.h"
#include "core/proposal/ReaproveitamentoProposta.h"
#include "core/proposal/TextosReaproveitamento.h"
#include "core/proposal/TextosRascunho.h"
#include "core/proposal/TeclasGrade.h"
#include "core/proposal/TextosProposta.h"
#include "core/proposal/TotaisGrade.h"

#include <QRegularExpression>

using namespace TextosProposta;

namespace {

namespace C = ControlesProposta;

constexpr int kEsc = 27;
// A key code, compared only in the key-down handler. In the character handlers 46 would be the
// full stop, so the two kinds of code must not be mixed.
constexpr int kDelete = 46;

// The boxes that show a field of the proposal: what is typed there goes into it.
QString* CampoDaProposta(PropostaCotacao& p, ControleProposta controle)
{
    // The pointer leads into the proposal itself, so writing through it changes the field. Null
    // means the control shows nothing of the proposal, and DefineTextoCampo then keeps the text in
    // the control alone.
    switch (controle) {
    case C::Msk_CnpjCliente: return &p.cnpjCliente;
    case C::Txt_PrsLct: return &p.processo;
    case C::Txt_Nome: return &p.nomeCliente;
    case C::Msk_DatMovimento: return &p.dataMovimento;
    case C::Msk_VldProp: return &p.validade;
    case C::Msk_CnpjFrn: return &p.cnpjFornecedor;
    case C::Msk_CpfFrn: return &p.cpfFornecedor;
    default:
        for (const CampoDadosPessoais& c : CamposDadosPessoais)
            if (c.controle == controle) return &(p.dados.*c.campo);
        return nullptr;
    }
}

// Apresenta dereferences what CampoDaProposta returns for these without a check, so a control
// added here needs a case there too.
constexpr ControleProposta kCabecalhoEFornecedor[] = {C::Msk_CnpjCliente, C::Txt_PrsLct,  C::Txt_Nome,  C::Msk_DatMovimento,
                                                      C::Msk_VldProp,     C::Msk_CnpjFrn, C::Msk_CpfFrn};

} // namespace

// Brackets one handler. Events nest when handlers call each other, and m_profundidade counts them:
// Esc closing the description opens one in TeclaFormulario and a second in
// ClicaCmd_FecharDescricao, yet the screen is refreshed once, when the count returns to 0.
class TelaProposta::Evento {
public:
    explicit Evento(TelaProposta& tela)
        : m_tela(tela), m_vista(tela.m_proposta.vista), m_lote(tela.m_proposta.loteSelecionado)
    {
        // Requests for focus from the previous event are dropped by the outermost event only. An
        // inner one that cleared them would lose what the outer handler had already asked for.
        if (m_tela.m_profundidade++ == 0) {
            m_tela.m_foco.reset();
            m_tela.m_proposta.campoPedido.reset();
        }
    }
    ~Evento()
    {
        // The view and lot compared here are those the outermost event saw on entry, so a handler
        // that leaves a lot and comes back to the same one keeps its undo steps.
        if (--m_tela.m_profundidade == 0) {
            // Other rows in view: the steps were made on those that left.
            if (m_tela.m_proposta.vista != m_vista || m_tela.m_proposta.loteSelecionado != m_lote)
                m_tela.m_historico.Limpa();
            // The controls are brought up to date before the signal, so whoever listens to mudou
            // reads the new state.
            m_tela.Apresenta();
            emit m_tela.mudou();
        }
    }

private:
    TelaProposta& m_tela;
    VistaProposta m_vista;
    int m_lote;
};

void TelaProposta::Apresentada::Mensagem(const QString& texto, const QString& titulo, Icone icone)
{
    // A dialog opens in the middle of an event, before its closing refresh. Without this call the
    // person would answer with the screen still showing the state from before the command.
    m_tela.Apresenta();
    m_pessoa.Mensagem(texto, titulo, icone);
}

Resposta TelaProposta::Apresentada::Pergunta(const QString& texto, const QString& titulo, Botoes botoes, Icone icone)
{
    m_tela.Apresenta();
    return m_pessoa.Pergunta(texto, titulo, botoes, icone);
}

QString TelaProposta::Apresentada::EscolheArquivoAbrir(const PedidoArquivo& pedido)
{
    m_tela.Apresenta();
    return m_pessoa.EscolheArquivoAbrir(pedido);
}

QString TelaProposta::Apresentada::EscolheArquivoSalvar(const PedidoArquivo& pedido)
{
    m_tela.Apresenta();
    return m_pessoa.EscolheArquivoSalvar(pedido);
}

bool TelaProposta::Apresentada::AbreNavegador(const QString& caminhoArquivo)
{
    // Unlike the dialogs around it, this asks nothing of the person, so no refresh comes first.
    return m_pessoa.AbreNavegador(caminhoArquivo);
}

std::optional<EscolhaFontesPrecos> TelaProposta::Apresentada::EscolheFontesPrecos(const PedidoFontesPrecos& pedido)
{
    m_tela.Apresenta();
    return m_pessoa.EscolheFontesPrecos(pedido);
}

TelaProposta::TelaProposta(IdentificacaoFornecedor& identificacao, Interacao& interacao, QString pastaPrograma,
                           QObject* parent)
    : QObject(parent),
      m_apresentada(interacao, *this),
      m_proposta(identificacao, std::move(pastaPrograma)),
      m_ops(m_proposta, m_apresentada, [this](bool mostrar) { MostraOcupado(mostrar); })
{
    // The regions as the screen opens.
    for (ControleProposta f : {C::Frame4, C::Frame1, C::Frame11, C::Frame7, C::Frame_Diretorio, C::Frame3, C::Frame_Nome,
                               C::Frame2, C::Frame5})
        m_ctl[f].visivel = true;
    for (ControleProposta f : {C::Frame9, C::Frame10, C::Label31})
        m_ctl[f].visivel = false;
    m_ctl[C::Frame3].habilitado = false;
    m_ctl[C::Frame_Nome].habilitado = false;
    for (ControleProposta c : C::DaCotacao) m_ctl[c].habilitado = false;

    m_ctl.DefineTexto(C::Label32, RotuloTotalProposta);
    m_ctl.DefineTexto(C::Label28, RotuloLote);
    m_ctl.DefineTexto(C::Label31, Ocupado);
    m_ctl.DefineTexto(C::Label6, TituloDescricao);
    m_ctl.DefineTexto(C::TextDescricao, QString());
    m_ops.validacao.recusaValidadePassada = true;
    // The answer is given before the load, but the draft is dealt with after it:
    // m_descartaAoCarregar carries the "yes" across to AbreRascunho, which uses it once.
    m_ops.carga.podeSubstituir = [this] { return PodeDescartar(AbrirSobreValoresNaoGravados, &m_descartaAoCarregar); };
    m_ops.carga.carregou = [this] { AbreRascunho(); };
    m_ops.geracao.podeGravarItens = [this] { return PodeGerarSemValores(); };
    m_ops.lotes.aoSair = [this](bool guardou) { AnotaSaidaDoLote(guardou); };
    // Every cell typed, cleared or pasted reaches the draft inside the command that changed it;
    // the bulk changes (a load, a lot opened, the proposal written) are not typing.
    connect(&m_proposta.itens, &TabelaTexto::celulaMudou, this, [this](int linha, int coluna) { AnotaCelula(linha, coluna); });
    // Every change of current cell makes the next key replace the cell: the person's moves
    // and the screen's own (the header row left for the first item, the zero value shown).
    // Leaving a cell also ends what was being typed in it as one step to undo.
    connect(&m_proposta.itens, &TabelaTexto::celulaAtualMudou, this, [this] {
        // With this set, the next character replaces the text instead of adding to it: "12" and
        // then 5 gives "5", not "125".
        m_proposta.celulaNova = true;
        // A paste moves the current cell down row by row. Closing the step at each move would
        // split one paste into many steps to undo, so m_colando holds it open.
        if (!m_colando) m_historico.Fecha();
    });
    Apresenta();
}

TelaProposta::~TelaProposta() = default;

// Sizes the screen, the item frame and the grid from the main window; up to the base size the
// fixed measures stand. A window of 20000 by 10000 gives a screen of 19600 by 8700, a frame of
// 19300 by 5985 and a grid of 19050 by 5685.
TelaProposta::Dimensoes TelaProposta::CalculaDimensoes(int larguraPrincipal, int alturaPrincipal)
{
    constexpr int W0 = 18885, H0 = 7890;
    Dimensoes d{W0, H0, 11100, 5175, 11100 - 250, 5175 - 300};
    if (larguraPrincipal > W0) {
        d.larguraTela = larguraPrincipal - 400;
        d.larguraFrame6 = d.larguraTela - 300;
        d.larguraGrade = d.larguraFrame6 - 250;
    }
    if (alturaPrincipal > H0) {
        d.alturaTela = alturaPrincipal - 1300;
        // The frame takes the whole difference in the screen's height: with 8700 against 7890 it
        // grows by 810, from 5175 to 5985.
        d.alturaFrame6 += d.alturaTela - H0;
        d.alturaGrade = d.alturaFrame6 - 300;
    }
    return d;
}

// Copies one way, from the proposal to the controls. Text put straight into a control shown here
// is overwritten at the next refresh, so a change must be made in m_proposta. It may run several
// times within one event and must stay free of side effects on the proposal.
void TelaProposta::Apresenta()
{
    const PropostaCotacao& p = m_proposta;
    for (ControleProposta c : kCabecalhoEFornecedor) m_ctl.DefineTexto(c, *CampoDaProposta(m_proposta, c));
    for (const CampoDadosPessoais& c : CamposDadosPessoais) m_ctl.DefineTexto(c.controle, p.dados.*c.campo);
    m_ctl.DefineMarcado(C::Opt_Cnpj, p.pessoaJuridica);
    m_ctl.DefineMarcado(C::Opt_Cpf, !p.pessoaJuridica);
    m_ctl.DefineHabilitado(C::Msk_CnpjFrn, p.pessoaJuridica);
    m_ctl.DefineHabilitado(C::Msk_CpfFrn, !p.pessoaJuridica);
    m_ctl.DefineTexto(C::Label_RazaoSocial, p.razaoSocial);
    m_ctl.DefineTexto(C::Label_Total, p.total);
    m_ctl.DefineTexto(C::Label_Total_Gasparzinho, p.totalLote);
    m_ctl.DefineTexto(C::Label3, p.comLotes ? RotuloTotalLote : RotuloTotalProposta);
    m_ctl.DefineTexto(C::Label29, p.numeroLote);
    // The lot's caption needs an open lot and no load begun since: m_legendaOculta is set by
    // ClicaCmd_LocalizarArq and cleared when AbreLote succeeds.
    const bool legenda = p.vista == VistaProposta::LoteAberto && !m_legendaOculta;
    m_ctl.DefineVisivel(C::Label28, legenda);
    m_ctl.DefineVisivel(C::Label29, legenda);
    m_ctl.DefineVisivel(C::Frame6, p.vista != VistaProposta::ListaLotes);
    m_ctl.DefineVisivel(C::Frm_lote, p.vista == VistaProposta::ListaLotes);
    // The lot's command bar; the description panel covers it while it shows.
    m_ctl.DefineVisivel(C::Frame8, p.vista == VistaProposta::LoteAberto && !m_descricaoAberta);
    m_ctl.DefineVisivel(C::Frame_Dados, m_dadosAbertos);
    m_ctl.DefineVisivel(C::FrameDescricao, m_descricaoAberta);
    // A field asked for by the proposal wins over one asked for with Pede, because this runs again
    // at the end of the event and overwrites m_foco.
    if (p.campoPedido) {
        switch (*p.campoPedido) {
        case CampoProposta::Validade: m_foco = C::Msk_VldProp; break;
        case CampoProposta::DataMovimento: m_foco = C::Msk_DatMovimento; break;
        case CampoProposta::DocumentoFornecedor: m_foco = p.pessoaJuridica ? C::Msk_CnpjFrn : C::Msk_CpfFrn; break;
        case CampoProposta::ListaLotes: m_foco = C::Grid_Atualizacao; break;
        case CampoProposta::GradeItens: m_foco = C::Grid_DadosArq; break;
        }
    }
}

void TelaProposta::Mensagem(const QString& texto, const QString& titulo, Icone icone)
{
    m_ops.pessoa.Mensagem(texto, titulo, icone);
}

void TelaProposta::ComecaComando() { m_ops.pessoa.Esquece(); }

// Only notes the wish. It lasts until the next outermost event begins, and a later Pede in the
// same event replaces it.
void TelaProposta::Pede(ControleProposta controle) { m_foco = controle; }

void TelaProposta::MostraOcupado(bool mostrar)
{
    m_ctl.DefineVisivel(C::Frame10, mostrar);
    m_ctl.DefineVisivel(C::Label31, mostrar);
    // Called directly because the event around a long command is still open, and its closing
    // refresh would come only after the work is done.
    Apresenta();
    emit ocupado(mostrar);
}

// --- opening, fields, panels ---

void TelaProposta::FormataGrid() { m_proposta.FormataGrades(); }

// Puts the screen in its starting state: empty grids, no total, the identified supplier and the
// working folders. The undo history goes first, since its steps refer to rows that FormataGrades
// is about to remove.
void TelaProposta::Carrega()
{
    Evento e(*this);
    m_historico.Limpa();
    m_descricaoAberta = false;
    m_ctl.DefineTexto(C::TextDescricao, QString());
    m_proposta.FormataGrades();
    m_proposta.total.clear();
    m_proposta.PoeFornecedorIdentificado();
    m_ctl.DefineHabilitado(C::Frame3, false);
    const QString pastaArquivos = PastasTrabalho::CriaPatasProposta(m_proposta.pastaPrograma);
    m_proposta.pastaPadrao = pastaArquivos;
    // Both folders start the same; DefinePastaDestino later moves only this one, and pastaPadrao
    // keeps the starting point.
    m_proposta.pastaDestino = pastaArquivos;
    MostraOcupado(false);
}

// Text for a proposal field goes into the proposal and reaches the control at the refresh. Any
// other control takes the text itself.
void TelaProposta::DefineTextoCampo(ControleProposta controle, const QString& texto)
{
    Evento e(*this);
    if (QString* campo = CampoDaProposta(m_proposta, controle)) {
        // Compared before the assignment below, so setting the same date again writes nothing to
        // the draft. A half-typed date such as "31/1" changes the field but fails the date test
        // and is not noted either.
        const bool mudou = *campo != texto;
        *campo = texto;
        // A whole date in the validity box is kept; the half-typed ones on the way are not.
        if (mudou && controle == C::Msk_VldProp && m_rascunho && m_rascunho->Aberto()
            && QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")).isValid())
            Anotou(m_rascunho->AnotaValidade(texto));
    } else
        m_ctl.DefineTexto(controle, texto);
}

void TelaProposta::MostraFornecedorCadastro(const QString& razaoSocial, bool pessoaJuridica,
                                            const QString& documentoExibido)
{
    Evento e(*this);
    m_proposta.razaoSocial = razaoSocial;
    m_proposta.EscolheTipoPessoa(pessoaJuridica);
    (pessoaJuridica ? m_proposta.cnpjFornecedor : m_proposta.cpfFornecedor) = documentoExibido;
}

void TelaProposta::DefinePastaDestino(const QString& pasta)
{
    Evento e(*this);
    m_proposta.pastaDestino = pasta;
}

void TelaProposta::ClicaOpt_Cnpj()
{
    Evento e(*this);
    m_proposta.EscolheTipoPessoa(true);
}

void TelaProposta::ClicaOpt_Cpf()
{
    Evento e(*this);
    m_proposta.EscolheTipoPessoa(false);
}

void TelaProposta::ClicaCmd_CadDados()
{
    Evento e(*this);
    m_dadosAbertos = true;
    m_ctl.DefineHabilitado(C::Txt_IncEstadual, true);
    Pede(C::Txt_IncEstadual);
}

void TelaProposta::ClicaCommand2()
{
    Evento e(*this);
    m_dadosAbertos = false;
    // The personal data go to the draft when the panel closes, not at each key. Esc closes the
    // panel by another path and must make the same call.
    AnotaDadosPessoais();
}

void TelaProposta::ClicaCmd_FecharDiretorio()
{
    Evento e(*this);
    m_ctl.DefineVisivel(C::Frame_Diretorio, false);
}

void TelaProposta::TeclaFormulario(int codigo)
{
    if (codigo != kEsc) return;
    Evento e(*this);
    // A panel over the screen is what Esc closes first: the personal data, and the viewer
    // as its own button closes it, so a lot's back button comes back too.
    if (m_dadosAbertos || m_descricaoAberta) {
        // The exchange closes the panel and tells whether it was open, so the data are noted only
        // when there was a panel to leave.
        if (std::exchange(m_dadosAbertos, false)) AnotaDadosPessoais();
        if (m_descricaoAberta) ClicaCmd_FecharDescricao();
        // The key is used up by the panels: in an open lot a second Esc is needed to reach
        // ConfirmaLote.
        return;
    }
    // In an open lot Esc leaves it as the back button does, asking about its values first.
    if (m_proposta.LoteNaGrade()) ConfirmaLote();
}

// --- item grid ---

namespace {

bool ColunaDePreco(int coluna) { return coluna == ColItens::Valor || coluna == ColItens::Marca; }

// The cell's text as the price of its column, the other left as it is.
std::optional<QString> SeValor(int coluna, const QString& texto)
{
    return coluna == ColItens::Valor ? std::optional<QString>(texto) : std::nullopt;
}
std::optional<QString> SeMarca(int coluna, const QString& texto)
{
    return coluna == ColItens::Marca ? std::optional<QString>(texto) : std::nullopt;
}

// Any column but the value is handled by the brand's rules, so callers check ColunaDePreco first.
TeclasGrade::Efeito TeclaNaColuna(int coluna, QString& celula, int codigo, bool& celulaNova)
{
    return coluna == ColItens::Valor ? TeclasGrade::TeclaValor(celula, codigo, celulaNova)
                                     : TeclasGrade::TeclaMarca(celula, codigo, celulaNova);
}

} // namespace

// The common path for a price changed by hand, so that the history receives the result of each
// change. An absent value or brand leaves that column as it is; with both absent and formata true
// the row is only formatted and totalled again, which Desfazer relies on.
ItemPrecificado TelaProposta::PrecificaCelula(int linha, const std::optional<QString>& valor,
                                              const std::optional<QString>& marca, bool formata)
{
    const ItemPrecificado feito = m_proposta.PrecificaItem(linha, valor, marca, formata);
    m_historico.Anota(feito, m_proposta.itens.ColunaAtual());
    return feito;
}

void TelaProposta::Desfazer()
{
    Evento e(*this);
    // The cell being typed in is committed first, its row formatted as leaving it does: what
    // redoing brings back is the price with its total.
    if (const HistoricoPrecos::Passo* aberto = m_historico.PassoAberto()) {
        // A copy is needed: PrecificaCelula notes its result in the same history, and could change
        // the open step's rows while they are being walked.
        const std::vector<ItemPrecificado> linhas = aberto->linhas;
        for (const ItemPrecificado& i : linhas) PrecificaCelula(i.linha, std::nullopt, std::nullopt, true);
    }
    MostraPasso(m_historico.Desfaz(m_proposta));
}

void TelaProposta::Refazer()
{
    Evento e(*this);
    MostraPasso(m_historico.Refaz(m_proposta));
}

// Brings the screen to where a step was undone or redone. A null step means there was nothing to
// undo or redo, and then neither the current cell nor the totals are touched.
void TelaProposta::MostraPasso(const HistoricoPrecos::Passo* passo)
{
    if (!passo || passo->linhas.empty()) return;
    // Undoing also makes the grid differ from what was last written, so leaving afterwards must
    // ask about the values.
    m_proposta.valoresNaoGravados = true;
    const int linha = passo->linhas.front().linha;
    // Moving the cell also sets celulaNova through the signal, so a key pressed after an undo
    // replaces the restored text.
    m_proposta.itens.DefineCelulaAtual(linha, passo->coluna);
    m_linhaGrid1 = linha;
    SomaTotal();
}

void TelaProposta::TeclaGrid_DadosArq(int codigo)
{
    Evento e(*this);
    // Row 0 is the header. With items in the grid, a key pressed there goes to the first item in
    // the same column.
    if (m_proposta.itens.LinhasItens() > 0 && m_proposta.itens.LinhaAtual() == 0) m_proposta.itens.DefineCelulaAtual(1, m_proposta.itens.ColunaAtual());
    const int linha = m_proposta.itens.LinhaAtual();
    const int coluna = m_proposta.itens.ColunaAtual();
    if (linha > 0 && ColunaDePreco(coluna)) {
        // The key works on a copy, and the grid changes only if the result is Alterou. With
        // "123456789" in the value, a further 0 would make ten digits: the effect is Excedeu, the
        // cell stays and the person is told.
        QString celula = m_proposta.itens.Texto(linha, coluna);
        const auto efeito = TeclaNaColuna(coluna, celula, codigo, m_proposta.celulaNova);
        if (efeito == TeclasGrade::Efeito::Alterou) PrecificaCelula(linha, SeValor(coluna, celula), SeMarca(coluna, celula));
        if (efeito == TeclasGrade::Efeito::Excedeu) {
            Mensagem(TamanhoExcedido, Atencao, Icone::Informacao);
            Pede(C::Grid_DadosArq);
        }
    }
    // SelChangeGrid_DadosArq compares this with the new row to know from which side the person
    // came.
    m_linhaGrid1 = linha;
}

void TelaProposta::TeclaBaixoGrid_DadosArq(int tecla)
{
    if (tecla != kDelete) return;
    Evento e(*this);
    const int linha = m_proposta.itens.LinhaAtual();
    const int coluna = m_proposta.itens.ColunaAtual();
    if (linha > 0 && ColunaDePreco(coluna) && !m_proposta.itens.Texto(linha, coluna).isEmpty()) {
        // Opened and closed around the one change, so that a cleared cell is undone by itself and
        // not together with what was typed before it. An empty cell is filtered out above and
        // leaves no empty step.
        m_historico.Comeca(coluna);
        PrecificaCelula(linha, SeValor(coluna, QString()), SeMarca(coluna, QString()));
        m_historico.Fecha();
    }
}

// Pastes text downwards from the current cell, line by line, passing each character through the
// same rules as typing. On the value, "1.234,56" becomes "1234,56", because the full stop has no
// effect there. The whole paste is one step to undo.
void TelaProposta::ColaGrid_DadosArq(const QString& texto)
{
    Evento e(*this);
    if (m_proposta.itens.LinhasItens() > 0 && m_proposta.itens.LinhaAtual() == 0) m_proposta.itens.DefineCelulaAtual(1, m_proposta.itens.ColunaAtual());
    const int coluna = m_proposta.itens.ColunaAtual();
    const int primeira = m_proposta.itens.LinhaAtual();
    if (primeira <= 0 || !ColunaDePreco(coluna)) return;
    static const QRegularExpression fimDeLinha(QStringLiteral("\\r\\n|\\n|\\r"));
    QStringList linhas = texto.split(fimDeLinha);
    // A block copied from a spreadsheet ends its last line too.
    if (linhas.size() > 1 && linhas.back().isEmpty()) linhas.removeLast();
    bool avisou = false;
    // The cell's text through the key rules, a character at a time; the first past the
    // cell's limit says so once for the whole paste and ends that cell.
    const auto digita = [&](int col, QString& celula, QStringView colado, bool& celulaNova) {
        // Tells whether any character took effect, which is not the same as the paste fitting: a
        // cell cut at its limit still counts as changed and keeps the part that fitted.
        bool alterou = false;
        for (QChar c : colado) {
            // Skipped before the key rules, where code 8 would act as Backspace and erase a
            // character already pasted.
            if (c.unicode() < 32) continue;
            const auto efeito = TeclaNaColuna(col, celula, c.unicode(), celulaNova);
            if (efeito == TeclasGrade::Efeito::Alterou) alterou = true;
            if (efeito == TeclasGrade::Efeito::Excedeu) {
                // The flag is shared by all the cells of the paste, so ten values that are too
                // long give one message.
                if (!std::exchange(avisou, true)) {
                    Mensagem(TamanhoExcedido, Atencao, Icone::Informacao);
                    Pede(C::Grid_DadosArq);
                }
                break;
            }
        }
        return alterou;
    };
    m_historico.Comeca(coluna);
    // Set before the first move to another row and cleared before Fecha, so that the step ends
    // here and not in the signal of the current cell.
    m_colando = true;
    int linha = primeira;
    // Lines past the last row are dropped. With items in rows 1 to 3, Linhas() is 4: five lines
    // pasted at row 2 fill rows 2 and 3. Row 2 counts as left and is formatted; row 3 stays as
    // typed, like a cell still being edited.
    for (qsizetype i = 0; i < linhas.size() && linha < m_proposta.itens.Linhas(); ++i, ++linha) {
        // The move sets celulaNova, so each further line replaces its cell. The first line makes
        // no move and keeps the state of typing: after a typed "12", pasting "5" gives "125".
        if (i > 0) m_proposta.itens.DefineCelulaAtual(linha, coluna);
        // As the person going down one row: the row left is formatted.
        const bool deixada = i + 1 < linhas.size() && linha + 1 < m_proposta.itens.Linhas();
        // A spreadsheet's row, its cells split by tabs: pasted on the value, the second cell
        // is the brand beside it; any further cell, or a second one pasted on the brand, has
        // no column of the supplier's to go to and is left out.
        const QStringList celulas = linhas[i].split(u'\t');
        // An empty line still splits into one empty cell, so celulas[0] exists. Nothing is typed
        // from it and the row keeps its price.
        QString celula = m_proposta.itens.Texto(linha, coluna);
        const bool alterou = digita(coluna, celula, celulas[0], m_proposta.celulaNova);
        std::optional<QString> valor = alterou ? SeValor(coluna, celula) : std::nullopt;
        std::optional<QString> marca = alterou ? SeMarca(coluna, celula) : std::nullopt;
        if (coluna == ColItens::Valor && celulas.size() > 1) {
            // The brand's cell is a new one, replaced as moving into it and typing would.
            QString celulaMarca = m_proposta.itens.Texto(linha, ColItens::Marca);
            // A flag of its own, because m_proposta.celulaNova belongs to the current cell, which
            // stays on the value.
            bool marcaNova = true;
            if (digita(ColItens::Marca, celulaMarca, celulas[1], marcaNova)) marca = celulaMarca;
        }
        PrecificaCelula(linha, valor, marca, deixada);
    }
    m_colando = false;
    m_historico.Fecha();
    m_linhaGrid1 = m_proposta.itens.LinhaAtual();
    // A single line behaves like typing, where the total waits until the cell or the grid is left;
    // several lines have already left rows behind.
    if (linhas.size() > 1) SomaTotal();
}

void TelaProposta::RowColChangeGrid_DadosArq()
{
    Evento e(*this);
    m_proposta.celulaNova = true;
}

// Formats a row once the person moves. In the value column it is the neighbour of the current row,
// on the side of m_linhaGrid1: from 3 down to 4, or from 3 up to 2, that is row 3. In the other
// columns it is the current row itself.
void TelaProposta::SelChangeGrid_DadosArq()
{
    Evento e(*this);
    const int linha = m_proposta.itens.LinhaAtual();
    if (linha > 0) {
        if (m_proposta.itens.ColunaAtual() == ColItens::Valor) {
            // Zero means no item row has been worked in yet, so there is none to format.
            if (m_linhaGrid1 != 0) {
                if (m_linhaGrid1 < linha)
                    TotaisGrade::FormataLinha(m_proposta.itens, linha - 1, m_proposta.CasasDaGrade());
                else if (m_linhaGrid1 > linha && linha + 1 < m_proposta.itens.Linhas())
                    TotaisGrade::FormataLinha(m_proposta.itens, linha + 1, m_proposta.CasasDaGrade());
            }
        } else {
            TotaisGrade::FormataLinha(m_proposta.itens, linha, m_proposta.CasasDaGrade());
        }
    }
    SomaTotal();
}

// Leaving the grid is when all its rows are brought in order; RecalculaTotais covers the whole
// grid, where SelChangeGrid_DadosArq formats a single row.
void TelaProposta::LostFocusGrid_DadosArq()
{
    Evento e(*this);
    RecalculaTotais();
}

void TelaProposta::DblClickGrid_DadosArq()
{
    Evento e(*this);
    const int linha = m_proposta.itens.LinhaAtual();
    if (linha <= 0) return;
    m_ctl.DefineTexto(C::Label6, TituloDescricao + m_proposta.itens.Texto(linha, ColItens::Codigo));
    m_ctl.DefineTexto(C::TextDescricao, m_proposta.itens.Texto(linha, ColItens::Descricao));
    m_descricaoAberta = true;
    Pede(C::Cmd_FecharDescricao);
}

void TelaProposta::ClicaCmd_FecharDescricao()
{
    Evento e(*this);
    m_descricaoAberta = false;
    Pede(C::Grid_DadosArq);
}

bool TelaProposta::SomaTotal()
{
    Evento e(*this);
    // Any message goes through m_ops.pessoa, the same channel the commands use, so a command that
    // totals the grid sees what was said to the person.
    return m_proposta.SomaTotal(m_ops.pessoa);
}

bool TelaProposta::RecalculaTotais()
{
    Evento e(*this);
    return m_proposta.RecalculaTotais(m_ops.pessoa);
}

// --- lots ---

void TelaProposta::RowColChangeGrid_Atualizacao()
{
    Evento e(*this);
    m_proposta.celulaNova = true;
}

void TelaProposta::DblClickGrid_Atualizacao()
{
    // On the header row, LinhaAtual() is 0 and the first lot is opened.
    AbreLote(std::max(m_proposta.lotes.LinhaAtual(), 1));
}

// Opens a lot from the list and, the first time after a recovery, puts back the item texts the
// draft held for it. If the opening is refused, the caption and the texts still waiting stay as
// they were.
void TelaProposta::AbreLote(int linha)
{
    Evento e(*this);
    if (!m_ops.lotes.Abre(linha)) return;
    m_legendaOculta = false;
    if (!m_pendentes.empty()) {
        bool poe = false;
        for (int l = 1; l < m_proposta.itens.Linhas(); ++l) {
            // Pending texts are keyed by the item's Seq number, not by its row: the rows of a lot
            // start again at 1, while the record numbers do not depend on which lot is open.
            const auto it = m_pendentes.find(int(NumeroTexto::LeInteiroInicial(m_proposta.itens.Texto(l, ColItens::Seq))));
            if (it == m_pendentes.end()) continue;
            m_recuperando = true; // already in the draft
            if (it->second.valor) m_proposta.itens.DefineTexto(l, ColItens::Valor, *it->second.valor);
            if (it->second.marca) m_proposta.itens.DefineTexto(l, ColItens::Marca, *it->second.marca);
            m_recuperando = false;
            // Each text is given back once. Left in the map, it would overwrite newer prices when
            // the same lot is opened again.
            m_pendentes.erase(it);
            poe = true;
        }
        // The texts were put in raw, so the row totals and the lot's total have to be made again
        // from them.
        if (poe) m_proposta.RecalculaTotais(m_ops.pessoa);
    }
    // The list that had the focus is gone: the lot's items are what the supplier types in.
    if (!m_foco && !m_proposta.campoPedido) Pede(C::Grid_DadosArq);
}

void TelaProposta::GuardaLotesImportados(const std::vector<LoteImportado>& lotes, const ResultadoLotes& leitura)
{
    Evento e(*this);
    // The import replaces the working copy of the lots, and steps recorded before it no longer
    // match.
    m_historico.Limpa();
    m_ops.lotes.GuardaImportados(lotes, leitura);
}

void TelaProposta::CarregaLote()
{
    Evento e(*this);
    m_ops.lotes.Carrega();
}

void TelaProposta::RestauraLote()
{
    Evento e(*this);
    m_ops.lotes.Restaura();
}

void TelaProposta::AtualizaLote()
{
    Evento e(*this);
    m_ops.lotes.Atualiza();
}

void TelaProposta::ConfirmaLote()
{
    Evento e(*this);
    m_ops.lotes.Confirma();
}

void TelaProposta::GuardaLoteEVolta()
{
    Evento e(*this);
    m_ops.lotes.GuardaEVolta();
}

bool TelaProposta::ExisteValorLote() const { return m_proposta.ExisteValorLote(); }

// --- reset ---

void TelaProposta::Cancelar()
{
    Evento e(*this);
    // True only if there were unsaved values and the person agreed to lose them; the draft is then
    // discarded. With nothing unsaved it is merely closed, as it may hold other things, such as a
    // validity date, that nobody agreed to lose.
    bool descartou = false;
    if (!PodeDescartar(LimparValoresNaoGravados, &descartou)) return;
    m_historico.Limpa();
    m_proposta.Limpa();
    if (descartou)
        DescartaRascunho();
    else if (m_rascunho)
        m_rascunho->Fecha();
}

// True when the caller may go on, either because nothing is unsaved or because the person said
// yes. The optional descartou tells these two apart, which decides the fate of the draft.
bool TelaProposta::PodeDescartar(const QString& pergunta, bool* descartou)
{
    // Reset before any return, so a "yes" left from an earlier call cannot discard the draft of
    // the next file.
    if (descartou) *descartou = false;
    if (!m_proposta.valoresNaoGravados) return true;
    if (m_ops.pessoa.Pergunta(pergunta, Atencao, Botoes::SimNao, Icone::Pergunta) != Resposta::Sim) return false;
    if (descartou) *descartou = true;
    return true;
}

// A quotation in lots refuses a list without any lot value itself, and an open lot refuses
// a zero value.
bool TelaProposta::PodeGerarSemValores()
{
    const PropostaCotacao& p = m_proposta;
    if (p.vista != VistaProposta::GradeItens || p.ExisteValorItem()) return true;
    return m_ops.pessoa.Pergunta(PropostaSemValores, Atencao, Botoes::SimNao, Icone::Pergunta) == Resposta::Sim;
}

// --- loading ---

void TelaProposta::ClicaCmd_LocalizarArq()
{
    Evento e(*this);
    m_historico.Limpa();
    // Hides the lot caption from here on, even if the person cancels the search; opening a lot
    // brings it back.
    m_legendaOculta = true;
    m_ops.carga.Localiza();
}

ResultadoComando TelaProposta::CarregaArquivoDe(const QString& caminho)
{
    Evento e(*this);
    // Cleared before the load starts, so nothing can be undone into rows of the file that replaces
    // these.
    m_historico.Limpa();
    ComecaComando();
    return m_ops.carga.CarregaDe(caminho);
}

ResultadoComando TelaProposta::CarregaArquivo()
{
    Evento e(*this);
    m_historico.Limpa();
    return m_ops.carga.Carrega();
}

// --- generating ---

// Every command reads the grid as the supplier left it: the rows are formatted and totalled
// first, as leaving the grid does, whether or not the grid lost the focus.
ResultadoComando TelaProposta::ClicaCmd_GerarArq()
{
    Evento e(*this);
    ComecaComando();
    const ResultadoComando r = m_ops.geracao.GeraArquivo();
    // Runs whatever the result was: it looks at the proposal itself to decide whether the draft
    // can go.
    DepoisDeGerar();
    return r;
}

ResultadoComando TelaProposta::Salvar()
{
    Evento e(*this);
    ComecaComando();
    const ResultadoComando r = m_ops.geracao.Salva();
    DepoisDeGerar();
    return r;
}

ResultadoComando TelaProposta::Imprimir()
{
    Evento e(*this);
    ComecaComando();
    return m_ops.geracao.Imprime();
}

std::optional<PropostaImpressa> TelaProposta::VisualizarProposta()
{
    Evento e(*this);
    return m_ops.geracao.Visualiza();
}

// False keeps the person on the screen. It opens no Evento, so no closing refresh and no mudou
// follow; the question still refreshes the controls, because it goes through m_apresentada.
bool TelaProposta::ConfirmaSaida()
{
    bool descartou = false;
    if (!PodeDescartar(TextosProposta::ValoresNaoGravados, &descartou)) return false;
    if (descartou)
        DescartaRascunho();
    else if (m_rascunho)
        m_rascunho->Fecha();
    return true;
}

void TelaProposta::GeraArquivoProposta()
{
    Evento e(*this);
    m_ops.geracao.Grava(false);
    DepoisDeGerar();
}

void TelaProposta::GeraArquivoPropostaLote()
{
    Evento e(*this);
    m_ops.geracao.Grava(true);
    DepoisDeGerar();
}

// --- the printed proposal ---

void TelaProposta::GeraDocumentoProposta(bool abrePaginas)
{
    Evento e(*this);
    m_ops.geracao.GeraDocumento(abrePaginas);
}

// --- the price spreadsheet ---

ResultadoComando TelaProposta::ExportarPlanilha()
{
    Evento e(*this);
    ComecaComando();
    return m_ops.planilha.Exporta();
}

ResultadoComando TelaProposta::ImportarPlanilha()
{
    Evento e(*this);
    m_historico.Limpa();
    ComecaComando();
    const ResultadoComando r = m_ops.planilha.Importa();
    // Only a finished import reaches the draft, and as a whole: the lots when their list is in
    // view, the item grid otherwise.
    if (r.desfecho == ResultadoComando::Desfecho::Feito) {
        if (m_proposta.vista == VistaProposta::ListaLotes)
            AnotaLotesGuardados();
        else
            AnotaGrade();
    }
    return r;
}

// --- the prices given before ---

bool TelaProposta::PodeReaproveitarPrecos() const
{
    // An open lot matches neither case below and gives false, even with items in the grid.
    // ReaproveitarPrecos tests for it first, to give that case a message of its own.
    const PropostaCotacao& p = m_proposta;
    if (p.vista == VistaProposta::ListaLotes) return p.lotes.LinhasItens() > 0;
    return p.vista == VistaProposta::GradeItens && p.itens.LinhasItens() > 0;
}

// Fills the quotation with prices read from earlier proposals or a price list. It checks that
// there is something to fill, asks for the sources, reads them, asks about prices already typed
// and only then changes the proposal, so cancelling at either question leaves the prices
// untouched.
ResultadoComando TelaProposta::ReaproveitarPrecos()
{
    namespace R = TextosReaproveitamento;
    using D = ResultadoComando::Desfecho;
    Evento e(*this);
    ComecaComando();
    InteracaoObservada& pessoa = m_ops.pessoa;
    // A lot's items are only part of the quotation: the lots are filled from their list,
    // all of them at once, as the import fills them.
    if (m_proposta.LoteNaGrade()) {
        pessoa.Mensagem(R::LoteAberto, Atencao, Icone::Informacao);
        return pessoa.Resultado(D::Recusado);
    }
    if (!PodeReaproveitarPrecos()) {
        pessoa.Mensagem(R::SemCotacao, Atencao, Icone::Informacao);
        return pessoa.Resultado(D::Recusado);
    }
    PedidoFontesPrecos pedido;
    pedido.titulo = R::Titulo;
    // The proposals the supplier sent are where this screen writes them.
    pedido.pastaPropostas = m_proposta.pastaDestino;
    pedido.filtrosPropostas = {{R::FiltroPropostas, PadraoLct}, {R::FiltroTodos, PadraoTodos}};
    pedido.filtrosLista = {{FiltroPlanilhas, PadraoPlanilhas}, {R::FiltroTodos, PadraoTodos}};
    const std::optional<EscolhaFontesPrecos> escolha = pessoa.EscolheFontesPrecos(pedido);
    // Closing the dialog and confirming it with no source chosen are the same: nothing was done.
    if (!escolha || (escolha->caminhos.isEmpty() && escolha->listaPrecos.isEmpty())) return pessoa.Resultado(D::Nada);

    MostraOcupado(true);
    const FontesPrecos fontes =
        LeFontesPrecos({.caminhos = escolha->caminhos, .listaPrecos = escolha->listaPrecos, .ehCadastro = m_ehCadastro});
    MostraOcupado(false);

    bool substitui = false;
    // Asked only if a typed price would be replaced. "No" goes on with substitui false, while
    // cancelling, or any other way out, ends the command.
    if (HaPrecosDigitadosASubstituir(m_proposta, fontes)) {
        switch (pessoa.Pergunta(R::PerguntaSubstituir, R::Titulo, Botoes::SimNaoCancelar, Icone::Pergunta)) {
        case Resposta::Sim: substitui = true; break;
        case Resposta::Nao: break;
        default: return pessoa.Resultado(D::Nada);
        }
    }

    // Taken before the fill, which works through the lot operations and may change the view; what
    // follows must go by where the person started.
    const bool daLista = m_proposta.vista == VistaProposta::ListaLotes;
    // Whatever was being typed in a cell is a step of its own, before the fill's.
    m_historico.Fecha();
    // The draft takes the whole fill in one write, as it takes an import, not a line per cell.
    m_anotaNoFim = true;
    const ReaproveitamentoAplicado r = AplicaPrecosAnteriores(m_proposta, pessoa, m_ops.lotes, fontes, substitui);
    // Lowered before the result is examined, so that a refused fill does not leave AnotaCelula
    // silent for the keys typed afterwards.
    m_anotaNoFim = false;
    if (!r.ok) {
        pessoa.Mensagem(r.mensagem, Atencao, Icone::Erro);
        return pessoa.Resultado(D::Recusado);
    }
    if (daLista) {
        // The lots were confirmed as the import confirms them: their items are in the
        // working copy, which no step of the item grid knows.
        m_historico.Limpa();
        AnotaLotesGuardados();
    } else if (!r.precificados.empty()) {
        // The filled rows become one step, so a single undo takes back the whole fill. If no row
        // was priced, no step is opened.
        m_historico.Comeca(ColItens::Valor);
        for (const ItemPrecificado& i : r.precificados) m_historico.Anota(i, ColItens::Valor);
        m_historico.Fecha();
        AnotaGrade();
    }
    if (r.linhaAtual > 0) {
        if (daLista) {
            m_proposta.lotes.DefineCelulaAtual(r.linhaAtual, ColLotes::Numero);
        } else {
            m_proposta.itens.DefineCelulaAtual(r.linhaAtual, ColItens::Valor);
            m_linhaGrid1 = r.linhaAtual;
        }
    }
    // The grid in view, where the person goes on; confirming the lots asked for the item
    // grid, which the lot list hides.
    m_proposta.campoPedido = daLista ? CampoProposta::ListaLotes : CampoProposta::GradeItens;
    pessoa.Mensagem(r.resumo, R::Titulo, Icone::Informacao);
    return pessoa.Resultado(D::Feito);
}

// --- the draft of the typed work ---

void TelaProposta::UsaRascunhos(const QString& pasta, RascunhoProposta::Relogio relogio)
{
    // Until this is called m_rascunho is null and the methods that note or discard drafts return
    // at once, so the screen works without drafts.
    m_rascunho = std::make_unique<RascunhoProposta>(pasta, std::move(relogio));
}

// Runs after each load. It settles the draft of the file before, opens the one of the file now
// loaded and offers what it holds. The draft stays open afterwards to take what is typed.
void TelaProposta::AbreRascunho()
{
    m_pendentes.clear();
    if (!m_rascunho) return;
    // The earlier draft has to be discarded before Fecha, while m_rascunho still refers to the old
    // file. The exchange spends the answer, so the next load starts without it.
    if (std::exchange(m_descartaAoCarregar, false)) m_rascunho->Descarta();
    m_rascunho->Fecha();
    // A failure to write is reported once per loaded file.
    m_avisouRascunho = false;
    const PropostaCotacao& p = m_proposta;
    // With lots, the items are in the working copy while the grid is empty, so a quotation is
    // without items only when both are.
    if (p.itens.LinhasItens() == 0 && p.copia.LinhasItens() == 0) return;
    // A file that cannot be read again now keeps no draft; its load already said what it could.
    const auto chave = ChaveRascunho::DoArquivo(p.caminhoArquivo, Mascaras::Digitos(p.cnpjCliente), p.processo.left(6),
                                                p.processo.mid(7));
    // The process number went into the key in two pieces, leaving out the character at position 6:
    // "123456/2024" gives "123456" and "2024".
    if (!chave) return;
    const JornalRascunho::Leitura& leitura = m_rascunho->Abre(*chave);
    using S = JornalRascunho::Situacao;
    if (leitura.situacao != S::Encontrado && leitura.situacao != S::Corrompido) return;
    // A copy, so that recovering or discarding does not depend on what m_rascunho still holds of
    // the reading.
    const EstadoRascunho estado = leitura.estado;
    const bool parcial = leitura.situacao == S::Corrompido;
    // An intact draft with nothing in it is passed over in silence. A damaged one with nothing
    // left to recover is announced and then discarded, or the same warning would come at each
    // load.
    if (estado.Vazio()) {
        if (parcial) {
            Mensagem(TextosRascunho::RascunhoIlegivel, TextosRascunho::Titulo, Icone::Alerta);
            Anotou(m_rascunho->Descarta());
        }
        return;
    }
    const QString pergunta = parcial ? TextosRascunho::PerguntaRecuperacaoParcial(estado.UltimaAlteracao())
                                     : TextosRascunho::PerguntaRecuperacao(estado.UltimaAlteracao());
    if (m_ops.pessoa.Pergunta(pergunta, TextosRascunho::Titulo, Botoes::SimNao, Icone::Pergunta) == Resposta::Sim)
        RecuperaRascunho(estado);
    else
        Anotou(m_rascunho->Descarta()); // what is typed from now on starts a new draft
}

// The texts go back as they were typed, through the proposal's own fields; the totals are
// made again from them as leaving the grid makes them.
void TelaProposta::RecuperaRascunho(const EstadoRascunho& estado)
{
    PropostaCotacao& p = m_proposta;
    // Stops AnotaCelula from writing each restored text back into the draft it has just come from.
    m_recuperando = true;
    bool valores = false;
    if (p.comLotes) {
        // In a quotation by lots the items are not in the grid yet. Their texts wait here until
        // AbreLote shows the lot they belong to.
        m_pendentes = estado.itens;
        valores = !m_pendentes.empty();
    }
    if (!estado.itens.empty() && p.vista == VistaProposta::GradeItens) {
        p.itens.ComecaAlteracao();
        for (int l = 1; l < p.itens.Linhas(); ++l) {
            const auto it = estado.itens.find(int(NumeroTexto::LeInteiroInicial(p.itens.Texto(l, ColItens::Seq))));
            // An item the draft does not mention keeps what the file gave it. So does the value or
            // the brand when only the other one was noted.
            if (it == estado.itens.end()) continue;
            if (it->second.valor) p.itens.DefineTexto(l, ColItens::Valor, *it->second.valor);
            if (it->second.marca) p.itens.DefineTexto(l, ColItens::Marca, *it->second.marca);
            valores = true;
        }
        p.itens.TerminaAlteracao();
    }
    if (!estado.lotes.empty()) {
        p.copia.ComecaAlteracao();
        p.lotes.ComecaAlteracao();
        // A lot that had been confirmed returns in two places: its items in the working copy and
        // its value in the list. Without the second, the list would show no value for a lot
        // already priced.
        for (const auto& [numero, lote] : estado.lotes) {
            // Row n of the working copy is record n of the file.
            for (const ItemLoteRascunho& item : lote.itens) {
                p.copia.DefineTexto(item.registro, ColCopia::Valor, item.valor);
                p.copia.DefineTexto(item.registro, ColCopia::Marca, item.marca);
                p.copia.DefineTexto(item.registro, ColCopia::Total, item.total);
            }
            for (int l = 1; l < p.lotes.Linhas(); ++l)
                if (NumeroTexto::LeInteiroInicial(p.lotes.Texto(l, ColLotes::Numero)) == numero)
                    p.lotes.DefineTexto(l, ColLotes::Valor, lote.valorLote);
            valores = true;
        }
        p.lotes.TerminaAlteracao();
        p.copia.TerminaAlteracao();
    }
    if (estado.validade) p.validade = *estado.validade;
    for (const CampoDadosPessoais& c : CamposDadosPessoais) {
        // Looked up by the control's name, the key AnotaDadosPessoais writes. Fields not found
        // keep their present text.
        const auto it = estado.dadosPessoais.find(ControlesProposta::Nome(c.controle));
        if (it != estado.dadosPessoais.end()) p.dados.*c.campo = it->second;
    }
    // Only prices mark the proposal as unsaved. A recovered validity date or personal data alone
    // do not make the screen ask before leaving.
    if (valores) {
        p.valoresNaoGravados = true;
        if (p.vista == VistaProposta::GradeItens) p.RecalculaTotais(m_ops.pessoa);
    }
    // Lowered only after the totals, because formatting the rows changes cells again and those
    // changes are not typing either.
    m_recuperando = false;
}

// Called by the grid for each changed cell. It stays out while a draft is being recovered, during
// a fill that is noted as a whole, and when no draft is open.
void TelaProposta::AnotaCelula(int linha, int coluna)
{
    if (m_recuperando || m_anotaNoFim || !m_rascunho || !m_rascunho->Aberto() || linha <= 0) return;
    if (coluna != ColItens::Valor && coluna != ColItens::Marca) return;
    // The draft identifies an item by its Seq number, so the text finds its item again whatever
    // row it is shown in. A row without a positive number is not noted.
    const int registro = int(NumeroTexto::LeInteiroInicial(m_proposta.itens.Texto(linha, ColItens::Seq)));
    if (registro <= 0) return;
    const QString& texto = m_proposta.itens.Texto(linha, coluna);
    // Only the column that changed is sent; the absent one tells the draft to leave the other text
    // as it was.
    Anotou(coluna == ColItens::Valor ? m_rascunho->AnotaItem(registro, texto, std::nullopt)
                                     : m_rascunho->AnotaItem(registro, std::nullopt, texto));
}

// Sends the value and brand of all numbered rows in one write, empty texts included, so a cell the
// import cleared is cleared in the draft too.
void TelaProposta::AnotaGrade()
{
    if (!m_rascunho || !m_rascunho->Aberto()) return;
    const TabelaTexto& itens = m_proposta.itens;
    std::vector<AlteracaoItem> alteracoes;
    alteracoes.reserve(size_t(itens.LinhasItens()));
    for (int l = 1; l < itens.Linhas(); ++l) {
        const int registro = int(NumeroTexto::LeInteiroInicial(itens.Texto(l, ColItens::Seq)));
        if (registro > 0)
            alteracoes.push_back({registro, itens.Texto(l, ColItens::Valor), itens.Texto(l, ColItens::Marca)});
    }
    Anotou(m_rascunho->AnotaItens(alteracoes));
}

// Called as a lot is left. If it was not kept, its items are reported as discarded; otherwise the
// lot is noted as a whole. Both cases read the item grid, so it must run while the lot's rows are
// still there.
void TelaProposta::AnotaSaidaDoLote(bool guardou)
{
    if (!m_rascunho || !m_rascunho->Aberto()) return;
    const PropostaCotacao& p = m_proposta;
    if (!guardou) {
        // The texts typed in the lot were noted one by one through AnotaCelula; listing the
        // records here withdraws them, so a recovery does not bring back what the person chose to
        // drop.
        std::vector<int> registros;
        for (int l = 1; l < p.itens.Linhas(); ++l)
            if (const auto r = int(NumeroTexto::LeInteiroInicial(p.itens.Texto(l, ColItens::Seq))); r > 0)
                registros.push_back(r);
        Anotou(m_rascunho->AnotaItensDescartados(registros));
        return;
    }
    LoteRascunho lote;
    lote.lote = p.loteSelecionado;
    for (int l = 1; l < p.lotes.Linhas(); ++l)
        if (NumeroTexto::LeInteiroInicial(p.lotes.Texto(l, ColLotes::Numero)) == lote.lote)
            lote.valorLote = p.lotes.Texto(l, ColLotes::Valor);
    for (int l = 1; l < p.itens.Linhas(); ++l) {
        // The values come from the working copy, not from the grid, so the copy must already have
        // taken the lot. An item with no row in the copy is left out.
        const int c = LinhaDaCopia(p.itens, l, p.copia);
        if (c > 0)
            lote.itens.push_back({c, p.copia.Texto(c, ColCopia::Valor), p.copia.Texto(c, ColCopia::Marca),
                                  p.copia.Texto(c, ColCopia::Total)});
    }
    Anotou(m_rascunho->AnotaLote(std::move(lote)));
}

// The lots an import kept: each as confirming it would have kept it.
void TelaProposta::AnotaLotesGuardados()
{
    if (!m_rascunho || !m_rascunho->Aberto()) return;
    const PropostaCotacao& p = m_proposta;
    // The items are grouped in one pass over the copy, instead of searching it again for each lot.
    // The row number l serves as the record number, as RecuperaRascunho expects.
    std::map<qint64, std::vector<ItemLoteRascunho>> itensPorLote;
    for (int l = 1; l < p.copia.Linhas(); ++l)
        itensPorLote[NumeroTexto::LeInteiroInicial(p.copia.Texto(l, ColCopia::Lote))].push_back(
            {l, p.copia.Texto(l, ColCopia::Valor), p.copia.Texto(l, ColCopia::Marca), p.copia.Texto(l, ColCopia::Total)});
    bool gravou = true;
    for (int l = 1; l < p.lotes.Linhas(); ++l) {
        const QString& valor = p.lotes.Texto(l, ColLotes::Valor);
        // A lot without a value was not priced and would only add an empty entry to the draft.
        if (NumeroTexto::LeDinheiroOuZero(valor).EhZero()) continue;
        const qint64 numero = NumeroTexto::LeInteiroInicial(p.lotes.Texto(l, ColLotes::Numero));
        LoteRascunho lote{int(numero), valor, itensPorLote[numero], 0};
        // The order matters: with gravou first, one failed write would skip the writing of all the
        // lots after it. This way each is tried, and a single failure still makes the result
        // false.
        gravou = m_rascunho->AnotaLote(std::move(lote)) && gravou;
    }
    Anotou(gravou);
}

// Sends all the personal fields together, changed or not, keyed by the name of their control.
void TelaProposta::AnotaDadosPessoais()
{
    if (!m_rascunho || !m_rascunho->Aberto()) return;
    std::map<QString, QString> campos;
    for (const CampoDadosPessoais& c : CamposDadosPessoais)
        campos[ControlesProposta::Nome(c.controle)] = m_proposta.dados.*c.campo;
    Anotou(m_rascunho->AnotaDadosPessoais(campos));
}

// Takes the result of a draft write. The first failure is told to the person and later ones are
// silent until AbreRascunho resets the flag; otherwise a full disk would bring a message at each
// key typed.
void TelaProposta::Anotou(bool gravou)
{
    if (gravou || std::exchange(m_avisouRascunho, true)) return;
    Mensagem(TextosRascunho::NaoGuardou(m_rascunho->Erro()), TextosRascunho::Titulo, Icone::Alerta);
}

void TelaProposta::DescartaRascunho()
{
    if (!m_rascunho) return;
    // Discarded before being closed, and reported in between, while the draft can still say what
    // went wrong.
    if (m_rascunho->Aberto()) Anotou(m_rascunho->Descarta());
    m_rascunho->Fecha();
}

// Drops the draft only when a proposal file was written and no value is left unsaved. A refused or
// failed command that leaves unsaved values on the screen keeps the draft as well.
void TelaProposta::DepoisDeGerar()
{
    // The screen is emptied once the file is in place; a file written beside pages that
    // could not be replaced leaves the values on the screen, and in the draft.
    if (!m_proposta.ultimaGeracao.arquivoProposta.isEmpty() && !m_proposta.valoresNaoGravados) DescartaRascunho();
}
