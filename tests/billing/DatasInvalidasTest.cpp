// The date edits of the billing screen refuse, on leaving them, a text that is no date, with the
// system's text; the focus stays and nothing of it reaches the database.
#include <gtest/gtest.h>

#include "billing/U_Faturamento.h"
#include "FaturamentoTeste.h"
#include "frame/U_Erro.h"
#include "frame/U_VELMO.h"
#include "platform/ui/Dialogs.h"

using namespace platform::ui;
using billing::F_Faturamento;
using billing::TF_Faturamento;

class DatasInvalidas : public billingtest::BibliotecaFaturamento {
protected:
    TF_Faturamento& abre() {
        velmo::executa_faturamento(0);
        EXPECT_TRUE(F_Faturamento.Assigned());
        return *F_Faturamento;
    }
    // The error form with its text, closed with OK.
    void esperaErro(QString& texto) {
        script.ExpectModal("F_Erro", [&texto](Form& f) {
            auto& e = static_cast<velmo::TF_Erro&>(f);
            texto = e.Memo1->toPlainText();
            e.SpeedButton1->Press();
        });
    }
    // What was sent since the log was cleared, but for the error form's translation.
    QStringList enviados() {
        QStringList out;
        for (const QString& s : db().log().statements())
            if (!s.contains(QLatin1String("pkg_erro__mensagem_erro"))) out << s;
        return out;
    }
};

TEST_F(DatasInvalidas, ATextThatIsNoDateIsRefusedOnLeavingItsEditAndNothingIsSent) {
    auto& f = abre();
    ASSERT_TRUE(f.ComboPeriodo->Choose(TF_Faturamento::PeriodoPersonalizado));
    struct Caso {
        const char* qual;
        DateEdit* edit;
        const char* digitado;
        bool pesquisa;  // F9 searches instead of the focus moving on
    };
    const Caso casos[] = {
        {"start of the period, 31 February, F9", f.DataInicial, "31/02/2026", true},
        {"end of the period, 29 February of a common year, F9", f.DataFinal, "29/02/2025", true},
        {"start of the period, month 13, left", f.DataInicial, "10/13/2026", false},
        {"billing date, day 32, left", f.AdrockDateTimeEdit3, "32/01/2026", false},
        {"controlled billing date, 31 April, left", f.AdrockDateTimeEdit3_new, "31/04/2026", false},
        {"start of the consultation, zeros, left", f.dtInicialConsulta, "00/00/0000", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.qual);
        const QDate antes = c.edit->Date();
        ASSERT_TRUE(f.SetActiveControl(c.edit));
        db().log().clear();
        c.edit->TypeText(QString::fromLatin1(c.digitado));
        QString erro;
        esperaErro(erro);
        if (c.pesquisa) f.PressKey(Qt::Key_F9);
        else EXPECT_FALSE(f.SetActiveControl(f.ComboPeriodo));
        EXPECT_EQ(erro, QStringLiteral("'%1' não é uma data válida").arg(QLatin1String(c.digitado)));
        EXPECT_EQ(f.ActiveControl(), c.edit);
        EXPECT_EQ(enviados(), QStringList());
        EXPECT_TRUE(script.Done());
        // Put right, it is left.
        c.edit->SetDate(antes.isValid() ? antes : hojeNoServidor());
        EXPECT_TRUE(f.SetActiveControl(f.ComboPeriodo));
    }
}

// Ctrl+F bills without the focus moving: a billing date still holding no date is refused first,
// and the run starts only once it is put right.
TEST_F(DatasInvalidas, BillingWithAnImpossibleBillingDateInItsEditIsRefusedBeforeTheRun) {
    auto& f = abre();
    ASSERT_TRUE(f.SetActiveControl(f.AdrockDateTimeEdit3));
    db().log().clear();
    f.AdrockDateTimeEdit3->TypeText(QStringLiteral("31/02/2026"));
    QString erro;
    esperaErro(erro);
    f.b_faturar->Press();
    EXPECT_EQ(erro, QStringLiteral("'31/02/2026' não é uma data válida"));
    EXPECT_EQ(f.ActiveControl(), f.AdrockDateTimeEdit3);
    EXPECT_EQ(enviados(), QStringList());
    EXPECT_TRUE(script.Done());
}

TEST_F(DatasInvalidas, LettersNeverEnterADateEditAndItsMaskIsTheDatesForm) {
    auto& f = abre();
    for (DateEdit* e : {f.AdrockDateTimeEdit3, f.DataInicial, f.DataFinal, f.dtInicialConsulta}) {
        SCOPED_TRACE(e->objectName().toStdString());
        EXPECT_EQ(e->inputMask(), QStringLiteral("99/99/9999;_"));
        ASSERT_TRUE(f.SetActiveControl(e));
        e->TypeText(QStringLiteral("xx/yy"));
        EXPECT_EQ(e->displayText(), QStringLiteral("__/__/____"));
        EXPECT_FALSE(e->Date().isValid());
        EXPECT_TRUE(f.SetActiveControl(f.ComboPeriodo));
    }
    EXPECT_TRUE(script.Done());
}
