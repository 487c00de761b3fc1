#pragma once

#include "ui/app/MDIPrincipal.h"
#include "core/common/IdentificacaoFornecedor.h"

#include "InteracaoRoteirizada.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A main window shown and active, with the scripted person behind every box it would show.
class JanelaDeTeste : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_pasta.isValid());
        m_principal = std::make_unique<MDIPrincipal>(m_identificacao, m_pessoa, m_pasta.path());
        m_principal->resize(1400, 900);
        m_principal->show();
        QApplication::setActiveWindow(m_principal.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_principal.get()));
    }

    // Closed child windows delete themselves later; tests look after that has happened.
    static void ProcessaExclusoes()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // QTest::keyClicks takes ASCII only; accented names go as key events carrying their text.
    static void DigitaTexto(QWidget* alvo, const QString& texto)
    {
        for (QChar c : texto) {
            QKeyEvent aperta(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QKeyEvent solta(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(alvo, &aperta);
            QApplication::sendEvent(alvo, &solta);
        }
    }

    QStringList NomesDasTelas() const
    {
        QStringList nomes;
        for (QMdiSubWindow* j : m_principal->Area()->subWindowList())
            if (j->widget()) nomes.append(j->widget()->objectName());
        return nomes;
    }

    IdentificacaoFornecedor m_identificacao;
    InteracaoRoteirizada m_pessoa;
    QTemporaryDir m_pasta;
    std::unique_ptr<MDIPrincipal> m_principal;
};
