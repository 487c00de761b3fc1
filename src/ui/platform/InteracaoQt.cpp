#include "ui/platform/InteracaoQt.h"

#include "ui/platform/ModeloArquivosBrasil.h"
#include "ui/platform/Preferencias.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QListView>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyle>
#include <QTreeView>
#include <QUrl>

#include <algorithm>

namespace {

QMessageBox::Icon IconeQt(Icone icone)
{
    switch (icone) {
    case Icone::Informacao:
        return QMessageBox::Information;
    case Icone::Alerta:
        return QMessageBox::Warning;
    case Icone::Erro:
        return QMessageBox::Critical;
    case Icone::Pergunta:
        return QMessageBox::Question;
    case Icone::Nenhum:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QString InteracaoQt::TipoDialogo(const PedidoArquivo& pedido, bool abrir)
{
    if (!pedido.tipo.isEmpty()) return pedido.tipo;
    const QString padrao = pedido.filtros.isEmpty() ? QString() : pedido.filtros.first().second;
    if (abrir && padrao.compare(QLatin1String("*.LCT"), Qt::CaseInsensitive) == 0) return Preferencias::DialogoCotacao;
    return (abrir ? QStringLiteral("abrir ") : QStringLiteral("salvar ")) + padrao;
}

QString InteracaoQt::PastaInicial(const PedidoArquivo& pedido, bool abrir, const Preferencias* preferencias,
                                  const QString& baixados)
{
    if (!preferencias) return pedido.pastaInicial;
    const QString tipo = TipoDialogo(pedido, abrir);
    if (const QString lembrada = preferencias->PastaDialogo(tipo, pedido.pastaInicial); !lembrada.isEmpty()) return lembrada;
    // Quotations arrive by e-mail or from the public body's site: the first look is where
    // the browser put them.
    if (tipo == Preferencias::DialogoCotacao && !baixados.isEmpty() && QFileInfo(baixados).isDir()) return baixados;
    return pedido.pastaInicial;
}

QString InteracaoQt::EscolheArquivo(const PedidoArquivo& pedido, bool abrir)
{
    PedidoArquivo comPasta = pedido;
    comPasta.pastaInicial =
        PastaInicial(pedido, abrir, m_preferencias, QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    QFileDialog dialogo(Janela());
    dialogo.setAcceptMode(abrir ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialogo.setFileMode(abrir ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    InteracaoQt::PreparaDialogo(dialogo, comPasta);
    if (!abrir && !pedido.nomeSugerido.isEmpty()) dialogo.selectFile(pedido.nomeSugerido);
    if (dialogo.exec() != QDialog::Accepted) return {};
    const QString escolhido = dialogo.selectedFiles().value(0);
    if (m_preferencias && !escolhido.isEmpty())
        m_preferencias->DefinePastaDialogo(TipoDialogo(pedido, abrir), pedido.pastaInicial,
                                           QFileInfo(escolhido).absolutePath());
    return escolhido;
}

InteracaoQt::InteracaoQt(QWidget* janela) : m_janela(janela) {}

QWidget* InteracaoQt::Janela() const
{
    return m_janela ? m_janela.data() : QApplication::activeWindow();
}

void InteracaoQt::Mensagem(const QString& texto, const QString& titulo, Icone icone)
{
    QMessageBox caixa(IconeQt(icone), titulo, texto, QMessageBox::Ok, Janela());
    CabeNaTela(caixa, texto);
    MostraTituloInteiro(caixa);
    caixa.exec();
}

Resposta InteracaoQt::Pergunta(const QString& texto, const QString& titulo, Botoes botoes, Icone icone)
{
    QMessageBox caixa(IconeQt(icone), titulo, texto, QMessageBox::NoButton, Janela());
    switch (botoes) {
    case Botoes::Ok:
        caixa.setStandardButtons(QMessageBox::Ok);
        caixa.setDefaultButton(QMessageBox::Ok);
        break;
    case Botoes::SimNao:
        caixa.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        caixa.setDefaultButton(QMessageBox::No);
        caixa.setEscapeButton(QMessageBox::No);
        break;
    case Botoes::SimNaoCancelar:
        caixa.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        caixa.setDefaultButton(QMessageBox::Cancel);
        caixa.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    CabeNaTela(caixa, texto);
    MostraTituloInteiro(caixa);
    switch (caixa.exec()) {
    case QMessageBox::Yes:
        return Resposta::Sim;
    case QMessageBox::No:
        return Resposta::Nao;
    case QMessageBox::Ok:
        return Resposta::Ok;
    default:
        break;
    }
    // Closed without an answer: the safe one.
    return botoes == Botoes::SimNao ? Resposta::Nao : botoes == Botoes::Ok ? Resposta::Ok : Resposta::Cancelar;
}

QString InteracaoQt::TextoQueCabe(const QString& texto, int linhas)
{
    const QStringList partes = texto.split(u'\n');
    if (linhas < 3 || partes.size() <= linhas) return texto;
    const qsizetype inicio = (linhas - 1) / 2;
    const qsizetype fim = linhas - 1 - inicio;
    return QStringList(partes.mid(0, inicio)).join(u'\n') + QStringLiteral("\n\u2026\n")
           + QStringList(partes.mid(partes.size() - fim)).join(u'\n');
}

void InteracaoQt::CabeNaTela(QMessageBox& caixa, const QString& texto)
{
    // A box sizes itself to its text and never scrolls: a summary of many files would run off
    // the screen, its buttons with it. Half the screen's height is left to the text.
    const QScreen* tela = caixa.screen() ? caixa.screen() : QGuiApplication::primaryScreen();
    if (!tela) return;
    const int linhas = tela->availableGeometry().height() / 2 / QFontMetrics(caixa.font()).lineSpacing();
    const QString curto = TextoQueCabe(texto, linhas);
    if (curto == texto) return;
    caixa.setText(curto);
    caixa.setDetailedText(texto);
}

int InteracaoQt::LarguraParaTitulo(const QString& titulo)
{
    // Qt sizes a box for its text and allows its title only the regular type and 50 pixels, so
    // behind a short text the window frame, which sets titles in its own larger or bold type
    // beside its icon and buttons, cuts the title to "A...ão". Hence the title in bold, and
    // eight lines' height for the frame's icon, buttons and margins.
    QFont fonte = QApplication::font("QMdiSubWindowTitleBar");
    fonte.setBold(true);
    const QFontMetrics medida(fonte);
    return medida.horizontalAdvance(titulo) + 8 * medida.height();
}

void InteracaoQt::MostraTituloInteiro(QMessageBox& caixa)
{
    // The box fixes its own size from its layout's least width each time it lays out, so the
    // width is a spacer across the whole layout rather than a minimum the box would override.
    // The box rebuilds its layout when its icon is set, hence after the set-up.
    auto* grade = qobject_cast<QGridLayout*>(caixa.layout());
    if (!grade) return;
    grade->addItem(new QSpacerItem(LarguraParaTitulo(caixa.windowTitle()), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                   grade->rowCount(), 0, 1, grade->columnCount());
}

QStringList InteracaoQt::FiltrosQt(const PedidoArquivo& pedido)
{
    QStringList filtros;
    for (const auto& [descricao, padroes] : pedido.filtros) {
        const QString lista = padroes.split(u';', Qt::SkipEmptyParts).join(u' ').trimmed();
        const QString entreParenteses = u'(' + lista + u')';
        if (lista.isEmpty() || descricao.trimmed().endsWith(entreParenteses))
            filtros.append(descricao);
        else
            filtros.append(descricao + u' ' + entreParenteses);
    }
    return filtros;
}

void InteracaoQt::PreparaDialogo(QFileDialog& dialogo, const PedidoArquivo& pedido)
{
    dialogo.setOption(QFileDialog::DontUseNativeDialog, true);
    dialogo.setWindowTitle(pedido.titulo);
    if (!pedido.pastaInicial.isEmpty()) dialogo.setDirectory(pedido.pastaInicial);
    const QStringList filtros = FiltrosQt(pedido);
    if (!filtros.isEmpty()) {
        dialogo.setNameFilters(filtros);
        dialogo.selectNameFilter(filtros.first());
    }
    // Sizes and dates the Brazilian way, whatever the machine's locale.
    dialogo.setProxyModel(new ModeloArquivosBrasil(&dialogo));
    AjustaMedidas(dialogo);
}

void InteracaoQt::AjustaMedidas(QFileDialog& dialogo)
{
    // Qt's dialog opens small, with a narrow side panel ("Com..." for "Computador") and
    // columns narrower than their Portuguese texts. The side panel takes the width of its
    // widest place and keeps it as the dialog grows; the columns other than the name take
    // the width of what they show (visible rows only, so a large folder costs nothing);
    // the name has the rest of a dialog made wide enough for them all.
    const QFontMetrics medida(dialogo.font());
    QSize tamanho = dialogo.sizeHint().expandedTo(QSize(medida.averageCharWidth() * 120, medida.height() * 30));
    if (const QScreen* tela = dialogo.screen()) tamanho = tamanho.boundedTo(tela->availableGeometry().size());
    dialogo.resize(tamanho);

    if (auto* arvore = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* cabecalho = arvore->header();
        cabecalho->setStretchLastSection(false);
        cabecalho->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int coluna = 1; coluna < cabecalho->count(); ++coluna)
            cabecalho->setSectionResizeMode(coluna, QHeaderView::ResizeToContents);
    }
    auto* painel = dialogo.findChild<QListView*>(QStringLiteral("sidebar"));
    auto* divisor = dialogo.findChild<QSplitter*>(QStringLiteral("splitter"));
    if (painel && divisor && divisor->count() == 2) {
        const int largura = painel->sizeHintForColumn(0) + 2 * painel->frameWidth()
                            + painel->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + medida.averageCharWidth();
        painel->setMinimumWidth(largura);
        divisor->setStretchFactor(0, 0);
        divisor->setStretchFactor(1, 1);
        const QList<int> partes = divisor->sizes();
        const int total = partes.value(0) + partes.value(1);
        divisor->setSizes({largura, std::max(total - largura, 1)});
    }
}

std::optional<EscolhaFontesPrecos> InteracaoQt::EscolheFontesPrecos(const PedidoFontesPrecos& pedido)
{
    if (!m_escolhaFontes) return std::nullopt;
    return m_escolhaFontes(pedido, Janela(), m_preferencias);
}

QString InteracaoQt::EscolheArquivoAbrir(const PedidoArquivo& pedido) { return EscolheArquivo(pedido, true); }

QString InteracaoQt::EscolheArquivoSalvar(const PedidoArquivo& pedido) { return EscolheArquivo(pedido, false); }

bool InteracaoQt::AbreNavegador(const QString& caminhoArquivo)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(caminhoArquivo));
}
