// The station's serial bar-code reader on the modality screen, through a pseudo-terminal that
// stands for the reader: the port's settings from the station's parameters, a port that cannot
// be opened, codes read into the edit of the line's bank and form, and the lights.
#include <gtest/gtest.h>

#include "fixtures/PtyFalso.h"
#include "payables/ModalidadeTeste.h"
#include "platform/serial/ComPort.h"

using namespace platform::ui;
using platform::serial::ComLed;
using platform::serial::FlowControl;
using platform::serial::Parity;
using platform::serial::StopBits;

namespace {

using namespace modalidadeteste;

// Shared by the refused even-parity case and by the ports that cannot be opened, so both kinds of
// failure must give the same message.
const QString kMensagemPorta = QStringLiteral(
    "Problemas ao abrir conexão com o leitor de CodBar!\r\nVerifique as suas configurações no cadastro de parâmetros ou no botão "
    "\"Leitor\" desta Tela!");

// Joins the modality fixture to a pseudo-terminal. A test writes the station's row, opens a line
// of the payment screen, and then looks at the port, the edits and the labels of that screen, with
// codes sent through pty or fed straight to the packet component.
class LeitorCodBar : public ModalidadePagamento {
protected:
    // The environment is changed before the base SetUp runs, so whatever the base starts already
    // finds the station's name. The old value is kept together with a flag, because qgetenv
    // returns an empty array both for a variable that is unset and for one that is set but empty.
    void SetUp() override {
        anterior_ = qgetenv("ClientName");
        tinha_ = qEnvironmentVariableIsSet("ClientName");
        // The station's name as the terminal gives it; its parameters are kept in upper case.
        qputenv("ClientName", "estacao teste");
        ModalidadePagamento::SetUp();
    }
    // Undoes SetUp in reverse: the base goes down while the station's name is still in place. A
    // variable that was not there before is removed rather than set to an empty text, so later
    // tests in the same process find the environment as it was.
    void TearDown() override {
        ModalidadePagamento::TearDown();
        if (tinha_) qputenv("ClientName", anterior_);
        else qunsetenv("ClientName");
    }
    // The station's parameters; values are SQL literals.
    void parametros(const std::string& porta, const char* velocidade = "9600", const char* dados = "8", const char* parada = "1",
                    const char* paridade = "'Nenhum'", const char* fluxo = "'Nenhum'") {
        // An upsert on company and station, so a test may call this again and again and the one
        // row takes the new values in all six reader columns. Text must bring its own quotes
        // ("'Nenhum'") and NULL goes bare; porta is the exception, quoted here, so it is passed
        // without them.
        adminSql("INSERT INTO velmo_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, bits_segundos_leitor, "
                 "bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor) VALUES (1, 'ESTACAO TESTE', '" +
                 porta + "', " + velocidade + ", " + dados + ", " + parada + ", " + paridade + ", " + fluxo +
                 ") ON CONFLICT (codigo_empresa, estacao) DO UPDATE SET porta_leitor = EXCLUDED.porta_leitor, "
                 "bits_segundos_leitor = EXCLUDED.bits_segundos_leitor, bits_dados_leitor = EXCLUDED.bits_dados_leitor, "
                 "bits_parada_leitor = EXCLUDED.bits_parada_leitor, paridade_leitor = EXCLUDED.paridade_leitor, "
                 "controle_fluxo_leitor = EXCLUDED.controle_fluxo_leitor");
    }
    std::string dispositivo() const { return pty.Dispositivo().toStdString(); }
    static QLineEdit* edit(Tela& t, const char* nome) { return t.Componente<QLineEdit>(QString::fromLatin1(nome)); }
    static QString rotulo(Tela& t, const char* nome) { return t.Componente<Label>(QString::fromLatin1(nome))->text(); }
    // A member rather than a local, so the same device path serves all the showings of the screen
    // within one test.
    testdb::PtyFalso pty;

private:
    QByteArray anterior_;
    bool tinha_ = false;
};

// Opens the same line once per case with the station's row rewritten in between. The settings are
// checked even where the port fails to open, which shows that they are put on the port whether or
// not the device accepts them.
TEST_F(LeitorCodBar, StationParametersSetThePortAndOpenIt) {
    struct Caso {
        const char* nome;
        const char* velocidade;
        const char* dados;
        const char* parada;
        const char* paridade;
        const char* fluxo;
        // The texts above go into the station's row as they stand; the values from here on are
        // what the port must report once the screen is shown.
        int baud, bits;
        StopBits stop;
        Parity parity;
        FlowControl flow;
        bool abre;  // a pseudo-terminal takes eight or five data bits and no even parity
    };
    // Parity goes by the exact text: 'Ímpar' gives Odd, while 'Impar' gives Space. An empty
    // stop-bit column gives the same Two as an explicit 2, and 1.5 gives OneAndHalf.
    const Caso casos[] = {
        {"9600 8N1", "9600", "8", "1", "'Nenhum'", "'Nenhum'", 9600, 8, StopBits::One, Parity::None, FlowControl::None, true},
        {"empty stop bits are two", "19200", "8", "NULL", "'Nenhum'", "'Software'", 19200, 8, StopBits::Two, Parity::None,
         FlowControl::Software, true},
        {"one and a half", "4800", "5", "1.5", "'Ímpar'", "'Hardware'", 4800, 5, StopBits::OneAndHalf, Parity::Odd,
         FlowControl::Hardware, true},
        {"parity without its accent is space", "2400", "8", "2", "'Impar'", "'Nenhum'", 2400, 8, StopBits::Two, Parity::Space,
         FlowControl::None, true},
        {"mark", "38400", "8", "1", "'Marca'", "'Nenhum'", 38400, 8, StopBits::One, Parity::Mark, FlowControl::None, true},
        {"even, seven bits: set, refused by the device", "14400", "7", "1", "'Par'", "'Nenhum'", 14400, 7, StopBits::One,
         Parity::Even, FlowControl::None, false},
    };
    adminSql(linha(99681, 99601, 1, "31"));
    abreTitulo(99601, [&] {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            // Written before the line is opened, because the screen takes the station's row when
            // it is shown.
            parametros(dispositivo(), c.velocidade, c.dados, c.parada, c.paridade, c.fluxo);
            // Queued ahead of abreLinha, since the message comes from opening the screen and not
            // from anything the lambda does.
            if (!c.abre) script.Expect("MessageDlg", kMensagemPorta, int(mrOk));
            abreLinha(99681, [&c](Tela& t) {
                const auto& p = *t.ComPortLeitor;
                EXPECT_EQ(p.Connected(), c.abre);
                EXPECT_EQ(p.BaudRate(), c.baud);
                EXPECT_EQ(p.DataBits(), c.bits);
                EXPECT_EQ(p.StopBits(), c.stop);
                EXPECT_EQ(p.Parity(), c.parity);
                EXPECT_EQ(p.FlowControl(), c.flow);
                EXPECT_EQ(t.ComDataPacketLeitor->StopString, QStringLiteral("\r\n"));
            });
        }
        // Gives the port a known state for the showing that follows. The unlisted 1200, 9 and
        // lower-case 'hardware' must then leave 38400, 8 and None, so nothing may be opened
        // between the two.
        parametros(dispositivo(), "38400", "8", "1", "'Nenhum'", "'Nenhum'");
        abreLinha(99681, [](Tela& t) { EXPECT_TRUE(t.ComPortLeitor->Connected()); });
        // A speed, data bits or flow control not in the lists leaves what the port had.
        parametros(dispositivo(), "1200", "9", "1", "'Nenhum'", "'hardware'");
        abreLinha(99681, [](Tela& t) {
            const auto& p = *t.ComPortLeitor;
            // Unlisted values are passed over rather than treated as a failure: the port still
            // opens, with the settings it kept.
            EXPECT_TRUE(p.Connected());
            EXPECT_EQ(p.BaudRate(), 38400);
            EXPECT_EQ(p.DataBits(), 8);
            EXPECT_EQ(p.FlowControl(), FlowControl::None);
        });
    });
}

TEST_F(LeitorCodBar, APortThatCannotBeOpenedIsShownAndTheScreenOpensAllTheSame) {
    adminSql(linha(99681, 99601, 1, "31"));
    abreTitulo(99601, [&] {
        // A device that is not there, a serial port this machine lacks, a file that is no device.
        for (const std::string& porta : {std::string("/dev/nao-existe-leitor"), std::string("COM99"),
                                         std::string(VELMO_SOURCE_DIR) + "/README.md"}) {
            SCOPED_TRACE(porta);
            parametros(porta);
            script.Expect("MessageDlg", kMensagemPorta, int(mrOk));
            // The expectations inside the lambda would go unnoticed if the screen did not open;
            // this flag proves that they ran.
            bool mostrou = false;
            abreLinha(99681, [&mostrou](Tela& t) {
                mostrou = true;
                EXPECT_FALSE(t.ComPortLeitor->Connected());
                EXPECT_EQ(rotulo(t, "lblCodBarBrasil"), QStringLiteral("Leitor CodBar"));
            });
            EXPECT_TRUE(mostrou);
        }
        // No parameters for the station: closed, and nothing said.
        adminSql("DELETE FROM velmo_pcp.parametro_balanca");
        abreLinha(99681, [](Tela& t) { EXPECT_FALSE(t.ComPortLeitor->Connected()); });
    });
}

TEST_F(LeitorCodBar, ACodeReadLandsTrimmedInTheEditAndIsNotSplitUntilTheClerkLeavesIt) {
    parametros(dispositivo());
    adminSql(linha(99681, 99601, 1, "31"));
    abreTitulo(99601, [&] {
        abreLinha(99681, [this](Tela& t) {
            // An assertion, because without an open port no byte can arrive and the waits below
            // would only run out. It leaves just this lambda.
            ASSERT_TRUE(t.ComPortLeitor->Connected());
            QLineEdit* e = edit(t, "edtCodBarBB");
            const QString codigo = QStringLiteral("00194975500000123451234567890123456789012345");
            // The blanks and the tab stand before the "\r\n" that ends a packet, so they arrive as
            // part of the code; only the 44 digits may be left in the edit.
            pty.Escreve("  " + codigo.toLatin1() + " \t \r\n");
            // The bytes cross the pseudo-terminal and are delivered by the event loop, so the text
            // need not be there when Escreve returns. The wait is on the condition itself.
            EXPECT_TRUE(testdb::EsperaEventos([e] { return !e->text().isEmpty(); }));
            EXPECT_EQ(e->text(), codigo);
            EXPECT_TRUE(t.MainTable->FieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).IsNull());
            // Two codes in one reception: the last one stays; one code in two receptions: whole.
            pty.Escreve("11111\r\n22222\r\n");
            EXPECT_TRUE(testdb::EsperaEventos([e] { return e->text() == QLatin1String("22222"); })) << e->text().toStdString();
            // The terminator is cut in two as well, "44\r" and then "\n". The packet must hold 333
            // and 44 back until both characters are in, then replace 22222 with 33344 instead of
            // adding to it.
            pty.Escreve("333");
            pty.Escreve("44\r");
            pty.Escreve("\n");
            EXPECT_TRUE(testdb::EsperaEventos([e] { return e->text() == QLatin1String("33344"); })) << e->text().toStdString();
        });
    });
}

TEST_F(LeitorCodBar, TheLinesBankAndFormChooseTheEdit) {
    struct Caso {
        int banco;
        const char* leiaute;
        const char* forma;
        const char* edit;
    };
    // For bank 237 the layout decides too: form 30 goes to edtCodBarBradesco under CNAB 240 but to
    // ed_Codigo_Barra under PAGFOR. Under PAGFOR forms 30 and 11 share one edit.
    const Caso casos[] = {
        {33, "CNAB 240", "11", "edtCodBarraSantanderCtaTriComCodigoBarra"},
        {33, "CNAB 240", "31", "edtCodBarSantander"},
        {237, "CNAB 240", "30", "edtCodBarBradesco"},
        {237, "CNAB 240", "11", "edtCodBarraBradescoCtaTriComCodigoBarra"},
        {237, "PAGFOR", "30", "ed_Codigo_Barra"},
        {237, "PAGFOR", "11", "ed_Codigo_Barra"},
        {341, "CNAB 240", "11", "edtCodBarItau"},
        {756, "CNAB 240", "30", "EdtCodBarraSicoob"},
    };
    parametros(dispositivo());
    adminSql("UPDATE velmo_fin.banco SET remessa_pagamento_eletronico = 'remessa' WHERE codigo_banco IN (33, 237, 341, 756);" +
             linha(99681, 99601, 1, "31"));
    abreTitulo(99601, [&] {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::to_string(c.banco) + " " + c.leiaute + " " + c.forma);
            // The layout belongs to the bank and the form to the line, so both are rewritten
            // before the line is opened. The first update touches only bank 237's row, whatever
            // bank the case is about.
            adminSql(std::string("UPDATE velmo_fin.banco SET leiaute_pagfor = '") + c.leiaute +
                     "' WHERE codigo_banco = 237; UPDATE velmo_fin.titulo_pagar_modalidade SET codigo_banco_modalidade = " +
                     std::to_string(c.banco) + ", modalidade_pagamento = '" + c.forma + "' WHERE id_titulo_pagar_modalidade = 99681");
            abreLinha(99681, [&c](Tela& t) {
                // Fed directly to the packet component, past the port and the event loop, so the
                // edit can be read at once without waiting.
                t.ComDataPacketLeitor->Feed(" 8362000000012345\r\n");
                EXPECT_EQ(edit(t, c.edit)->text(), QStringLiteral("8362000000012345"));
                // The code must land in one place only. QLatin1String makes the comparison go by
                // characters; comparing the bare pointers would compare addresses.
                for (const char* outro : {"edtCodBarBB", "edtCodBarSantander", "edtCodBarBradesco", "ed_Codigo_Barra"})
                    if (QLatin1String(outro) != QLatin1String(c.edit)) EXPECT_EQ(edit(t, outro)->text(), QString()) << outro;
                // Later cases expect this edit to be empty when it is not theirs, so the code must
                // not stay behind.
                edit(t, c.edit)->clear();
            });
        }
        // Without a paying bank every code read is refused.
        adminSql("UPDATE velmo_fin.titulo_pagar_modalidade SET codigo_banco_modalidade = NULL WHERE id_titulo_pagar_modalidade = 99681");
        abreLinha(99681, [this](Tela& t) {
            // Two codes in a single reception need two messages: the refusal is given code by
            // code, not once per Feed.
            for (int i = 0; i < 2; ++i)
                script.Expect("MessageDlg", QStringLiteral("Atenção!\r\nInforme o Banco da Modalidade para Ler o Codbar!"), int(mrOk));
            t.ComDataPacketLeitor->Feed("123\r\n456\r\n");
        });
    });
}

TEST_F(LeitorCodBar, LightsShowThePortOpenAndTheReaderButtonClosesIt) {
    parametros(dispositivo());
    adminSql(linha(99681, 99601, 1, "31"));
    abreTitulo(99601, [&] {
        // These captions follow the port and change to "ativado" or "desativado"; the ones in the
        // next list keep the plain text even while the port is open.
        const char* const proprios[] = {"lblCodBarBrd",   "lblCodBarHSBC",   "lblCodBarBrasil",      "lblCodBarraReal", "lblCodBarraUnb",
                                        "lblCodBarraCtb", "lblCodBarraItau", "lblCodBarraSantander", "LblCodBarSicoob", "LblCodBarCtoSicoob"};
        const char* const fixos[] = {"lblLeitorBradesco", "lblLeitorBradescoCtaTri", "lblLeitorSantanderCtaTri", "lblLeitorSofisa",
                                     "lblLeitorBanrisul", "lblLeitorSafra"};
        const QString porta = pty.Dispositivo();
        abreLinha(99681, [&](Tela& t) {
            const auto luzes = t.findChildren<ComLed*>();
            // As many lights as there are labels in the two lists together, ten and six.
            EXPECT_EQ(luzes.size(), 16);
            for (ComLed* l : luzes) EXPECT_TRUE(l->Lit()) << l->objectName().toStdString();
            for (const char* r : proprios) EXPECT_EQ(rotulo(t, r), QStringLiteral("Leitor CodBar ativado")) << r;
            for (const char* r : fixos) EXPECT_EQ(rotulo(t, r), QStringLiteral("Leitor CodBar")) << r;
            EXPECT_EQ(t.B_Leitor->toolTip(), QStringLiteral("Possibilita configurar o Dispositivo Óptico (Leitor CodBar)"));
            // The button closes the port around its dialog; a device that is not there leaves it closed, unsaid.
            script.ExpectModal("ComSetupDialog", [&](Form& d) {
                // Runs while the dialog is up and before anything is chosen in it, so the port
                // must already have been closed by the button.
                for (ComLed* l : luzes) EXPECT_FALSE(l->Lit()) << l->objectName().toStdString();
                for (const char* r : proprios) EXPECT_EQ(rotulo(t, r), QStringLiteral("Leitor CodBar desativado")) << r;
                d.findChild<QComboBox*>(QStringLiteral("cbPorta"))->setCurrentText(QStringLiteral("/dev/nao-existe-leitor"));
                d.findChild<Button*>(QStringLiteral("btnOK"))->Press();
            });
            // The scripted dialog runs inside Press, so the lines after it see the outcome of the
            // choice.
            t.B_Leitor->Press();
            EXPECT_FALSE(t.ComPortLeitor->Connected());
            // Differs from a port that fails when the screen opens, which leaves the plain "Leitor
            // CodBar".
            EXPECT_EQ(rotulo(t, "lblCodBarBrasil"), QStringLiteral("Leitor CodBar desativado"));
            // Chosen again, the reader's port opens at the speed chosen.
            script.ExpectModal("ComSetupDialog", [&](Form& d) {
                d.findChild<QComboBox*>(QStringLiteral("cbPorta"))->setCurrentText(porta);
                d.findChild<QComboBox*>(QStringLiteral("cbVelocidade"))->setCurrentText(QStringLiteral("19200"));
                d.findChild<Button*>(QStringLiteral("btnOK"))->Press();
            });
            t.B_Leitor->Press();
            EXPECT_TRUE(t.ComPortLeitor->Connected());
            EXPECT_EQ(t.ComPortLeitor->BaudRate(), 19200);
            EXPECT_EQ(rotulo(t, "lblCodBarBrasil"), QStringLiteral("Leitor CodBar ativado"));
        });
        // Nothing was stored: the next showing takes the station's parameters again.
        abreLinha(99681, [](Tela& t) { EXPECT_EQ(t.ComPortLeitor->BaudRate(), 9600); });
    });
}

}  // namespace
