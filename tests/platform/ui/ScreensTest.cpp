// Screens opened by name: the factory, the modal rule, the intents a screen takes, and the answer
// to a name this build does not have.
#include <QPointer>
#include <gtest/gtest.h>

#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace screens_test {

using namespace platform::ui;

struct MostraPeriodo {
    QString de, ate;
};

class TelaPeriodo : public Form {
public:
    using Form::Form;
    void Mostra(const MostraPeriodo& p) { periodo = p.de + u'-' + p.ate; }
    QString periodo;
};

QPointer<TelaPeriodo> criada;

ScreenDef telaPeriodo(ModalRule regra) {
    ScreenDef d{QStringLiteral("TF_Periodo"),
                [](Form* dono) {
                    criada = Form::Create<TelaPeriodo>(dono);
                    criada->setObjectName(QStringLiteral("F_Periodo"));
                    return criada.data();
                },
                regra,
                {}};
    d.Takes(&TelaPeriodo::Mostra);
    return d;
}

class Screens : public ::testing::Test {
protected:
    void SetUp() override { script.onFailure = [](const QString& why) { ADD_FAILURE() << why.toStdString(); }; }
    void TearDown() override {
        ScreenRegistry::Unregister(QStringLiteral("TF_Periodo"));
        EXPECT_TRUE(script.Done());
    }
    DialogScript script;
    ScopedDialogScript em{script};
};

TEST_F(Screens, UmNomeNaoRegistradoOuUmaIntencaoQueATelaNaoTomaDizemQueATelaNaoEstaDisponivel) {
    const struct {
        const char* caso;
        bool registra;
        std::function<bool()> abre;
    } casos[] = {
        {"nome sem registro", false, [] { return ScreenRegistry::Open(QStringLiteral("TF_Periodo")); }},
        {"nome sem registro, com intenção", false,
         [] { return ScreenRegistry::Open(QStringLiteral("TF_Periodo"), nullptr, MostraPeriodo{}); }},
        {"intenção que a tela não toma", true, [] { return ScreenRegistry::Open(QStringLiteral("TF_Periodo"), nullptr, 42); }},
        {"letra diferente no nome", true, [] { return ScreenRegistry::Open(QStringLiteral("tf_periodo")); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.registra) ScreenRegistry::Register(telaPeriodo(ModalRule::Modal));
        else ScreenRegistry::Unregister(QStringLiteral("TF_Periodo"));
        criada = nullptr;
        script.Expect(QStringLiteral("MessageDlg"), QString::fromUtf8(kTelaNaoDisponivel), int(mrOk));
        EXPECT_FALSE(c.abre());
        EXPECT_TRUE(script.Done());
        EXPECT_FALSE(criada);  // nothing created
        ASSERT_FALSE(script.shown.empty());
        EXPECT_EQ(script.shown.back().text, QStringLiteral("Tela não disponível nesta versão."));
        EXPECT_EQ(script.shown.back().icon, QStringLiteral("information"));
    }
    // Asked beforehand, the registry tells what an Open would do, and says nothing.
    const size_t mensagens = script.shown.size();
    ScreenRegistry::Register(telaPeriodo(ModalRule::Modal));
    EXPECT_TRUE(ScreenRegistry::Accepts<MostraPeriodo>(QStringLiteral("TF_Periodo")));
    EXPECT_FALSE(ScreenRegistry::Accepts<int>(QStringLiteral("TF_Periodo")));
    EXPECT_FALSE(ScreenRegistry::Accepts<MostraPeriodo>(QStringLiteral("tf_periodo")));
    ScreenRegistry::Unregister(QStringLiteral("TF_Periodo"));
    EXPECT_FALSE(ScreenRegistry::Accepts<MostraPeriodo>(QStringLiteral("TF_Periodo")));
    EXPECT_EQ(script.shown.size(), mensagens);
    EXPECT_FALSE(criada);
}

TEST_F(Screens, AIntencaoChegaATelaAntesDeMostrarEAModalELiberadaAoFechar) {
    ScreenRegistry::Register(telaPeriodo(ModalRule::Modal));
    Form* dono = Form::Create<Form>(nullptr);
    QString vistoAoMostrar;
    Form* donoVisto = nullptr;
    script.ExpectModal(QStringLiteral("F_Periodo"), [&](Form& f) {
        vistoAoMostrar = static_cast<TelaPeriodo&>(f).periodo;
        donoVisto = f.Owner();
        f.SetModalResult(mrOk);
    });
    EXPECT_TRUE(ScreenRegistry::Open(QStringLiteral("TF_Periodo"), dono,
                                     MostraPeriodo{QStringLiteral("01/03/2026"), QStringLiteral("31/03/2026")}));
    EXPECT_EQ(vistoAoMostrar, QStringLiteral("01/03/2026-31/03/2026"));
    EXPECT_EQ(donoVisto, dono);
    EXPECT_FALSE(criada);  // freed once closed
    dono->Free();
}

TEST_F(Screens, ANaoModalFicaAbertaEOCriarSoCria) {
    ScreenRegistry::Register(telaPeriodo(ModalRule::Modeless));
    EXPECT_TRUE(ScreenRegistry::Open(QStringLiteral("TF_Periodo"), nullptr, MostraPeriodo{QStringLiteral("a"), QStringLiteral("b")}));
    ASSERT_TRUE(criada);
    EXPECT_TRUE(criada->isVisible());
    EXPECT_FALSE(criada->Modal());
    EXPECT_EQ(criada->periodo, QStringLiteral("a-b"));
    criada->Free();

    Form* f = ScreenRegistry::Create(QStringLiteral("TF_Periodo"));
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->isVisible());
    f->Free();
    EXPECT_EQ(ScreenRegistry::Create(QStringLiteral("TF_Outra")), nullptr);
    EXPECT_TRUE(script.shown.empty());
}

}  // namespace screens_test

namespace screens_test {

// A screen whose plain opening asks something first (a document), which an intent brings along.
ScreenDef telaQuePergunta(int& perguntas) {
    ScreenDef d = telaPeriodo(ModalRule::Modal);
    d.create = [&perguntas](Form* dono) {
        ++perguntas;
        criada = Form::Create<TelaPeriodo>(dono);
        criada->setObjectName(QStringLiteral("F_Periodo"));
        return criada.data();
    };
    d.createForIntent = [](Form* dono) {
        criada = Form::Create<TelaPeriodo>(dono);
        criada->setObjectName(QStringLiteral("F_Periodo"));
        return criada.data();
    };
    return d;
}

TEST_F(Screens, AnIntentOpensTheScreenWithoutThePlainOpeningsQuestionAndReachesAScreenKeptByItsCaller) {
    int perguntas = 0;
    ScreenRegistry::Register(telaQuePergunta(perguntas));
    script.ExpectModal(QStringLiteral("F_Periodo"), [](Form& f) {
        EXPECT_EQ(static_cast<TelaPeriodo&>(f).periodo, QStringLiteral("1-2"));
        f.SetModalResult(mrOk);
    });
    EXPECT_TRUE(ScreenRegistry::Open(QStringLiteral("TF_Periodo"), nullptr, MostraPeriodo{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(perguntas, 0);
    script.ExpectModal(QStringLiteral("F_Periodo"), [](Form& f) { f.SetModalResult(mrOk); });
    EXPECT_TRUE(ScreenRegistry::Open(QStringLiteral("TF_Periodo")));
    EXPECT_EQ(perguntas, 1);

    // Created once and kept: each intent handed over reaches the same screen, which stays.
    QPointer<Form> guardada = ScreenRegistry::Create(QStringLiteral("TF_Periodo"));
    ASSERT_TRUE(guardada);
    EXPECT_TRUE(ScreenRegistry::Deliver(QStringLiteral("TF_Periodo"), *guardada, MostraPeriodo{QStringLiteral("3"), QStringLiteral("4")}));
    EXPECT_TRUE(ScreenRegistry::Deliver(QStringLiteral("TF_Periodo"), *guardada, MostraPeriodo{QStringLiteral("5"), QStringLiteral("6")}));
    ASSERT_TRUE(guardada);
    EXPECT_EQ(static_cast<TelaPeriodo*>(guardada.data())->periodo, QStringLiteral("5-6"));
    // An intent it does not take, or a name gone: the answer of a screen this build has not.
    script.Expect(QStringLiteral("MessageDlg"), QString::fromUtf8(kTelaNaoDisponivel), int(mrOk));
    EXPECT_FALSE(ScreenRegistry::Deliver(QStringLiteral("TF_Periodo"), *guardada, 42));
    ScreenRegistry::Unregister(QStringLiteral("TF_Periodo"));
    script.Expect(QStringLiteral("MessageDlg"), QString::fromUtf8(kTelaNaoDisponivel), int(mrOk));
    EXPECT_FALSE(ScreenRegistry::Deliver(QStringLiteral("TF_Periodo"), *guardada, MostraPeriodo{}));
    EXPECT_EQ(static_cast<TelaPeriodo*>(guardada.data())->periodo, QStringLiteral("5-6"));
    guardada->Free();
}

}  // namespace screens_test
