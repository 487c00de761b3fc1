#pragma once

// The layers that never speak to the person (their libraries define this) cannot reach here.
#ifdef MERO_SEM_INTERACAO
#error "this layer returns what the person must be told and never shows it itself"
#endif

#include "core/common/Aviso.h"

#include <QString>
#include <QStringList>
#include <optional>

// Everything a screen model says to the person, or asks of it, goes through here.
// The application passes the real dialogs; tests pass a scripted fake.

enum class Botoes { Ok, SimNao, SimNaoCancelar };
enum class Resposta { Ok, Sim, Nao, Cancelar };

struct PedidoArquivo {
    QString titulo;
    QString pastaInicial;
    // Pairs of (description, pattern list), e.g. {"Arqs. Textos(*.LCT)", "*.LCT"}; the first is chosen.
    QList<QPair<QString, QString>> filtros;
    QString nomeSugerido; // for save dialogs
    // The kind of file asked for, under which the dialog remembers its last folder; when
    // empty, the dialog's mode and first pattern name it.
    QString tipo;
};

// Where earlier prices are taken from: proposal files sent before, or folders of them, and
// the supplier's own price list.
struct PedidoFontesPrecos {
    QString titulo;
    // Offered first: the folder where proposals are written.
    QString pastaPropostas;
    QList<QPair<QString, QString>> filtrosPropostas;
    QList<QPair<QString, QString>> filtrosLista;
};

struct EscolhaFontesPrecos {
    QStringList caminhos; // proposal files and folders, as chosen
    QString listaPrecos;  // empty for none
};

class Interacao {
public:
    virtual ~Interacao() = default;

    virtual void Mensagem(const QString& texto, const QString& titulo, Icone icone) = 0;
    // Yes/No questions default to No; Yes/No/Cancel to Cancel.
    virtual Resposta Pergunta(const QString& texto, const QString& titulo, Botoes botoes,
                              Icone icone = Icone::Pergunta) = 0;
    // The full path chosen, or an empty text when the person cancels.
    virtual QString EscolheArquivoAbrir(const PedidoArquivo& pedido) = 0;
    virtual QString EscolheArquivoSalvar(const PedidoArquivo& pedido) = 0;
    // Opens a local page in a browser window of its own; false when nothing could show it.
    virtual bool AbreNavegador(const QString& caminhoArquivo) = 0;
    // The sources of earlier prices, or nothing when the person gives up. Whoever cannot
    // show the choice gives up.
    virtual std::optional<EscolhaFontesPrecos> EscolheFontesPrecos(const PedidoFontesPrecos& pedido)
    {
        (void)pedido;
        return std::nullopt;
    }
};
