#pragma once

#include "core/exchange/CampoItem.h"
#include "core/exchange/RegistroItem.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QTemporaryDir>

// Small quotation files built in the tests themselves.
namespace CotacaoTeste {

// The public body's prefix of a realistic key: CNPJ 12.345.678/0001-95, process 000123/2019.
inline constexpr const char16_t* PrefixoChave = u"123456780001950001232019";

// Record n of a quotation as the public body writes it: key prefix, codes, unit,
// description, quantity, lot, sequence, record number and the marker.
RegistroItem Registro(LayoutItem layout, int n, int lote = 0);
// The bytes of a whole file of `quantos` such records.
QByteArray Arquivo(LayoutItem layout, int quantos);

// Writes the bytes to a file in the folder and returns its full path.
QString Grava(const QTemporaryDir& pasta, const QString& nome, const QByteArray& bytes);

// A device of a given size whose reads fail from a given offset on: a disk that gives up.
// It opens itself for reading.
class DispositivoFalho final : public QIODevice {
public:
    DispositivoFalho(QByteArray dados, qint64 falhaAPartirDe);
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_dados.size(); }
    bool seek(qint64 posicao) override;

protected:
    qint64 readData(char* dados, qint64 maximo) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_dados;
    qint64 m_falhaAPartirDe;
    qint64 m_posicao = 0;
};

} // namespace CotacaoTeste
