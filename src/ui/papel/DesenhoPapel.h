#pragma once

#include "core/document/PapelProposta.h"

#include <QFont>
#include <QPointF>
#include <functional>
#include <vector>

class QPaintDevice;
class QPainter;
class QTextLayout;

// The proposal laid out on sheets by our own rules and painted on any paged device (a PDF
// writer, a printer, the preview's printer): the head once at the top; every row in one
// table whose header row repeats at the top of each sheet; a row never split across sheets
// unless it is taller than a sheet, and then only between lines; a lot's heading kept with
// its first row; the total and the closing block once, at the end, never without the last
// row; "Página k de N" at the foot of every sheet. Columns are as wide as their widest
// number or code, and as their header's widest word. Only row heights are kept between the
// layout and the painting, so memory stays small for any number of rows.
class DesenhoPapel final {
public:
    // Lays out `papel` for `dispositivo`, whose painter starts at the top left of the area
    // it may paint (a QPdfWriter's or a QPrinter's page rectangle); both must outlive this.
    DesenhoPapel(const PapelProposta& papel, QPaintDevice& dispositivo);
    DesenhoPapel(const DesenhoPapel&) = delete;
    DesenhoPapel& operator=(const DesenhoPapel&) = delete;

    int Folhas() const { return int(m_folhas.size()); }

    // Paints every sheet in order, calling `novaFolha` between two sheets (the device's
    // newPage); stops with false when it refuses.
    bool Desenha(QPainter& pintor, const std::function<bool()>& novaFolha) const;
    void DesenhaFolha(QPainter& pintor, int folha) const;

    // Column widths in device units (exposed for the tests).
    const std::vector<double>& Larguras() const { return m_larguras; }

private:
    enum class Tipo { Cabecalho, TituloLote, Linha, Total, Fechamento };
    // A piece placed on a sheet: for a row split across sheets, its lines [de, ate).
    struct Peca {
        Tipo tipo;
        int indice = 0;
        double y = 0;
        int de = 0;
        int ate = 0;
        bool comCabecalho = false; // the table's header row above it
    };
    struct Elemento {
        Tipo tipo;
        int indice;
        bool mantemComProximo;
    };

    void MedeColunas();
    int LinhasDaCelula(const QString& texto, int coluna) const;
    int LinhasDaLinha(int linha) const;
    double AlturaLinha(int linhas) const;
    double AlturaElemento(const Elemento& e, bool primeiroNaFolha) const;
    void Pagina();

    double AlturaCabecalho() const;
    double AlturaCabecalhoTabela() const;
    double AlturaTituloLote() const;
    double AlturaTotal() const;
    double AlturaFechamento() const;

    double PintaCabecalho(QPainter* p, double y) const; // measures only without a painter
    double PintaCabecalhoTabela(QPainter* p, double y) const;
    void PintaTituloLote(QPainter& p, double y, int lote) const;
    void PintaLinha(QPainter& p, const Peca& peca) const;
    void PintaTotal(QPainter& p, double y) const;
    void PintaFechamento(QPainter& p, double y) const;
    void PintaRodape(QPainter& p, int folha) const;
    bool Listrada(int linha) const;
    bool Inquebravel(int coluna) const;

    double Mm(double mm) const { return mm * m_pxPorMm; }

    const PapelProposta& m_papel;
    QPaintDevice& m_dispositivo;
    double m_pxPorMm = 0;
    double m_largura = 0;
    double m_altura = 0; // the area above the foot
    QFont m_fonteTabela, m_fonteTabelaNegrito, m_fonteTexto, m_fonteTextoNegrito, m_fonteOrgao, m_fonteSubtitulo,
        m_fonteTotal, m_fontePequena, m_fontePequenaNegrito;
    double m_linhaTabela = 0; // one line of a cell
    double m_folgaH = 0, m_folgaV = 0;
    struct Alturas {
        double cabecalho, cabecalhoTabela, tituloLote, total, fechamento;
    } m_alturas{};
    std::vector<double> m_larguras;
    bool m_estreitas = false; // the unbreakable columns had to be narrowed
    std::vector<int> m_linhasPorLinha; // lines of each row
    std::vector<int> m_loteDaLinha; // row -> index in the row's lot (for the stripes)
    std::vector<std::vector<Peca>> m_folhas;
};
