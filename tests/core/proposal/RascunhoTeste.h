#pragma once

#include "core/proposal/ChaveRascunho.h"
#include "core/proposal/RascunhoProposta.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <zlib.h>

// A journal line with its right CRC, for lines that read well but mean nothing.
inline QByteArray LinhaConferida(const QByteArray& conteudo)
{
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(conteudo.constData()),
                            uInt(conteudo.size()));
    return conteudo + '\t' + QByteArray::number(quint32(crc), 16).rightJustified(8, '0') + '\n';
}

// A folder of drafts of its own, a quotation key of 1,000 records and a clock the test moves.
class RascunhoTeste : public ::testing::Test {
protected:
    static ChaveRascunho Chave()
    {
        return ChaveRascunho{QStringLiteral("12345678000195"), QStringLiteral("000123"), QStringLiteral("2026"),
                             qint64(9640) * 1000, 0x1a2b3c4du};
    }

    // 21/12/2026 14:05 local time, and the test's own steps after it.
    static qint64 Inicio() { return QDateTime(QDate(2026, 12, 21), QTime(14, 5)).toMSecsSinceEpoch(); }

    RascunhoProposta::Relogio Relogio()
    {
        return [this] { return agora; };
    }

    QString Pasta() const { return QDir(pastas.path()).filePath(QStringLiteral("rascunhos")); }
    QString Arquivo(const ChaveRascunho& chave = Chave()) const { return QDir(Pasta()).filePath(chave.NomeArquivo()); }

    QByteArray Bytes(const ChaveRascunho& chave = Chave()) const
    {
        QFile f(Arquivo(chave));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void Grava(const QByteArray& bytes, const ChaveRascunho& chave = Chave()) const
    {
        QDir().mkpath(Pasta());
        QFile f(Arquivo(chave));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    // What another run of the program finds for that quotation.
    JornalRascunho::Leitura Reabre(const ChaveRascunho& chave = Chave()) const
    {
        RascunhoProposta outro(Pasta());
        return outro.Abre(chave);
    }

    QTemporaryDir pastas;
    qint64 agora = Inicio();
};
