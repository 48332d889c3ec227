// The import of the weighed boxes of a load's orders from the files of the weighing program
// (load 4 of the demo: orders 108 and 109), on a clone: the import commits.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

#include "billing/FaturamentoTeste.h"
#include "loads/DetalheTeste.h"
#include "fixtures/Demo.h"
#include "frame/U_Telas.h"
#include "loads/U_Faturamento_Detalhe_Romaneio.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_Itens.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_Pesos.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Screens.h"

using namespace platform::ui;
using billing::F_Faturamento;
using billing::TF_Faturamento;
using loads::TF_Faturamento_Detalhe_Romaneio;

namespace {

// One box line as the weighing program writes it, fields at their columns.
struct Caixa {
    // The defaults make a valid line for order 108, and a test overrides only what it is about.
    // Designated initializers must follow the declaration order, so moving a field here breaks the
    // tests that name several.
    const char* pedido = "000108";
    const char* caixa1 = "00000000";
    const char* caixa2 = "000";
    const char* produto = "2001";
    const char* peso = "0012,345";
    const char* embalagem = "000,500";
    const char* quantidade = "001";
    const char* producao = "20260302";
    const char* hora = "1405";
    int nul = 0;  // a NUL at this column (from 1), as a damaged file has
    QString linha() const {
        // Columns no field covers stay blank. The time at columns 72 to 75 ends the line.
        QString l(75, u' ');
        // Takes columns counted from 1 and replaces as many characters as the text has, so the
        // line keeps its 75 columns. The weight "0012,345" put at 39 fills columns 39 to 46.
        auto poe = [&l](int posicao, const char* t) { l.replace(posicao - 1, int(qstrlen(t)), QString::fromLatin1(t)); };
        poe(1, pedido);
        poe(8, caixa1);
        poe(17, caixa2);
        poe(29, produto);
        poe(39, peso);
        poe(48, embalagem);
        poe(56, quantidade);
        poe(63, producao);
        poe(72, hora);
        // Written after all the fields, so that it can damage one of them: column 5 lies in the
        // order, 18 in the second part of the box number, 22 between fields.
        if (nul) l[nul - 1] = QChar(0);
        return l;
    }
};

}  // namespace

// Reads single lines through LeCaixaPesada, without database or files. The good lines check how
// the values are cut and combined, the bad ones the reason given in the exception.
TEST(CaixaPesada, FieldsAreCutAtTheirColumnsAndReadWithTheCommaAsDecimal) {
    struct Caso {
        const char* nome;
        Caixa c;
        const char *peso, *caixa, *lote;
    };
    // A box without number gets 9, the product and the seven-digit grams, cut to 11 digits: 9 +
    // 2001 + 0012345 gives 92001001234. The lot joins the box number, the product in 13 digits,
    // the grams in seven and the last seven digits of the date: 92001001234, 0000000002001,
    // 0012345, 0260302.
    const Caso casos[] = {
        {"a box without number gets one from product and grams", {}, "12.345", "92001001234",
         "92001001234000000000200100123450260302"},
        {"a numbered box keeps both parts", {.caixa1 = "12345678", .caixa2 = "901", .peso = "0250,000"}, "0250.000",
         "12345678901", "12345678901000000000200102500000260302"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const loads::CaixaPesada p = loads::LeCaixaPesada(c.c.linha(), QStringLiteral("000108.EXP"), 1);
        // Compared as numbers, so leading zeros in the weight's text don't matter.
        EXPECT_EQ(p.peso.toDouble(), QString::fromLatin1(c.peso).toDouble());
        EXPECT_EQ(p.numeroCaixa, QString::fromLatin1(c.caixa));
        EXPECT_EQ(p.idLote, QString::fromLatin1(c.lote));
        EXPECT_EQ(p.pesoEmbalagem, QStringLiteral("000.500"));
        EXPECT_EQ(p.producao, QDateTime(QDate(2026, 3, 2), QTime(14, 5)));
    }
    struct Ruim {
        const char* nome;
        Caixa c;
        const char* motivo;
    };
    // The odd weights are padded to eight characters so that they fill the whole weight field and
    // nothing of the default remains.
    const Ruim ruins[] = {
        {"a weight that is not a number", {.peso = "00x2,345"}, "peso inválido"},
        // The number reader takes these, and a box numbered from a negative or infinite weight
        // would carry a sign into the box number.
        {"a negative weight", {.peso = "-012,345"}, "peso inválido"},
        {"an infinite weight", {.peso = "     inf"}, "peso inválido"},
        {"a weight that is not a number to the reader", {.peso = "     nan"}, "peso inválido"},
        {"a date that does not exist", {.producao = "20260231"}, "data de produção inexistente"},
        {"a product that is not a number", {.produto = "20A1"}, "o campo produto contém o caractere \"A\", que ele não admite"},
    };
    for (const Ruim& r : ruins) {
        SCOPED_TRACE(r.nome);
        try {
            loads::LeCaixaPesada(r.c.linha(), QStringLiteral("000108.EXP"), 3);
            ADD_FAILURE() << "accepted";
        } catch (const rtl::Exception& e) {
            // The file name and line number are the ones passed in; the reader only puts them in
            // front of its reason.
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Arquivo: (000108.EXP) linha 3: "))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(r.motivo))) << e.message().toStdString();
        }
    }
}

namespace {

// Fixture for the import through the real screens. The temporary folder takes the place of the
// weighing program's folder, and the results are read back from the clone with SQL.
class ImportaPesos : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        loads::RegistraDetalheRomaneio();
        ASSERT_TRUE(pasta.isValid());
        // The import looks for its files in the configured folder, so the setting must point at
        // the temporary one before a test presses the button.
        adminSql("UPDATE velmo.config_velmo SET pasta_arquivos_pesos = '" + pasta.path().toStdString() + "'");
    }
    void TearDown() override {
        // The registry is reached through static calls and outlives this fixture, so the
        // registration made in SetUp is taken back here.
        ScreenRegistry::Unregister(velmo::telas::kDetalheRomaneio);
        BibliotecaClonada::TearDown();
    }
    // Writes one CRLF-ended line per box. Latin-1 gives one byte per column, and a NUL is written
    // like any other byte. Opening for writing truncates, so a second call with the same name
    // replaces the file.
    void arquivo(const char* nome, std::initializer_list<Caixa> caixas) {
        QFile f(QDir(pasta.path()).filePath(QString::fromLatin1(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const Caixa& c : caixas) f.write((c.linha() + QStringLiteral("\r\n")).toLatin1());
    }
    // Returns the first column of the first row, or an empty string when there is no row. It
    // therefore also serves for an UPDATE, whose result has no rows.
    std::string valor(const std::string& sql) {
        PGresult* r = PQexec(admin, sql.c_str());
        std::string v = PQntuples(r) ? PQgetvalue(r, 0, 0) : "";
        PQclear(r);
        return v;
    }
    // Counts the stored boxes of both orders together, as text; "0" means that neither order
    // received any.
    std::string caixas() {
        return valor("SELECT count(*) FROM velmo_ven.item_pedido_lote l JOIN velmo_ven.item_pedido i "
                     "ON i.sequencial_item_pedido = l.sequencial_item_pedido WHERE i.sequencial_pedido IN (108, 109)");
    }
    // The load's detail with "Importar Pesos" ticked and pressed; `erro`: the message expected.
    void importa(const char* erro, const std::function<void(TF_Faturamento_Detalhe_Romaneio&)>& confere = {}) {
        loadstest::marcaRomaneio(demo::RomaneioSemLacre);
        TF_Faturamento& f = *F_Faturamento;
        // Registered before the button is pressed, because the modal detail runs inside that press
        // and the lambda has to be waiting for it.
        script.ExpectModal("F_Faturamento_Detalhe_Romaneio", [&](Form& tela) {
            auto& t = static_cast<TF_Faturamento_Detalhe_Romaneio&>(tela);
            EXPECT_FALSE(t.b_ImportaPesos->isEnabled());
            t.CheckBox1->Press();
            EXPECT_TRUE(t.b_ImportaPesos->isEnabled());
            // Also queued ahead of the press that raises the message. With a null `erro` nothing
            // is queued, so the import is expected to end without a message.
            if (erro) script.Expect("MessageDlg", QString::fromUtf8(erro), int(mrOk));
            t.b_ImportaPesos->Press();
            EXPECT_TRUE(script.Done());
            if (confere) confere(t);
            // Closes the modal detail, which lets the press on the billing screen return.
            t.B_Sair->Press();
        });
        f.b_fechamento->Press();
        EXPECT_TRUE(script.Done());
    }
    // Qt deletes the folder with its files when the fixture object is destroyed.
    QTemporaryDir pasta;
};

}  // namespace

TEST_F(ImportaPesos, AMissingFileStopsTheImportBeforeAnythingIsWritten) {
    // Order 108 has a good file and only 109 lacks one. No box may be stored even for 108, so both
    // files have to be found before the first write.
    arquivo("000108.EXP", {Caixa{}});
    importa("Arquivo: (000109.EXP) para importação não Encontrado!!!", [](TF_Faturamento_Detalhe_Romaneio& t) {
        EXPECT_EQ(t.Label3->text(), QStringLiteral("Erro na Busca de Arquivos..."));
    });
    EXPECT_EQ(caixas(), "0");
}

TEST_F(ImportaPesos, EveryBoxIsWrittenUnderItsItemAndEveryItemOfTheOrdersIsShipped) {
    // Clears the shipped mark beforehand, so that the count at the end shows what the import
    // itself set.
    valor("UPDATE velmo_ven.item_pedido SET expedido = 0 WHERE sequencial_pedido IN (108, 109)");
    // Two boxes fall on item 1081: 12.345 + 20.000 = 32.345 kg, and quantities 1 + 2 = 3. With the
    // one box of order 109 that makes three rows.
    arquivo("000108.EXP", {Caixa{}, Caixa{.caixa1 = "12345678", .caixa2 = "901", .peso = "0020,000", .quantidade = "002"}});
    arquivo("000109.EXP", {Caixa{.pedido = "000109", .produto = "1003", .peso = "0001,500"}});
    importa(nullptr, [](TF_Faturamento_Detalhe_Romaneio& t) {
        // The open grid must show the new weight without the screen being reopened. Group rows
        // carry no item and are skipped.
        auto& g = *t.Itens->grdFamiliaGrupoDBTableView1;
        QString peso;
        for (int r = 0; r < g.ViewRowCount(); ++r)
            if (!g.IsGroupRow(r) && g.ViewValue(r, "SEQUENCIAL_ITEM_PEDIDO").toLongLong() == 1081) peso = g.ViewText(r, "QUANTIDADE_PESO");
        EXPECT_EQ(peso, QStringLiteral("32,345"));
        EXPECT_TRUE(t.Label3->text().isEmpty());
    });
    EXPECT_EQ(caixas(), "3");
    EXPECT_EQ(valor("SELECT peso || '|' || numero_caixa || '|' || id_lote || '|' || quantidade || '|' || peso_embalagem || '|' || "
                    "to_char(data_producao, 'YYYY-MM-DD HH24:MI') FROM velmo_ven.item_pedido_lote WHERE sequencial_item_pedido = 1081 "
                    "ORDER BY id_item_pedido_lote LIMIT 1"),
              "12.345|92001001234|92001001234000000000200100123450260302|1.000|0.500|2026-03-02 14:05");
    EXPECT_EQ(valor("SELECT quantidade_peso || '|' || quantidade_expedido FROM velmo_ven.item_pedido WHERE sequencial_item_pedido = 1081"),
              "32.345|3.000");
    // Covers all items of both orders, also those for which no box was weighed.
    EXPECT_EQ(valor("SELECT count(*) FROM velmo_ven.item_pedido WHERE sequencial_pedido IN (108, 109) AND expedido <> 1"), "0");
    // Number formatting must still use the Brazilian separators after an import that has read and
    // written decimals.
    EXPECT_EQ(rtl::FormatFloat(QStringLiteral(",0.00"), 1234.56), QStringLiteral("1.234,56"));
}

// The bad line always comes second in the file of order 109, after a good file for 108 and a good
// first line. A count of zero thus shows that the good boxes were not kept either.
TEST_F(ImportaPesos, AFaultyLineWritesNothingAndNamesItsFileAndLine) {
    struct Caso {
        const char* nome;
        Caixa ruim;
        const char* erro;
    };
    // The product 1001 is a well-formed number, so that case gets past the reading of the fields
    // and fails only when the item is looked up in the order.
    const Caso casos[] = {
        {"a bad number", Caixa{.pedido = "000109", .produto = "1003", .peso = "0001;500"}, "Arquivo: (000109.EXP) linha 2: peso inválido"},
        {"an order without an item of the product", Caixa{.pedido = "000109", .produto = "1001"},
         "Arquivo: (000109.EXP) linha 2: o pedido 109 não tem item do produto 1001"},
        {"a NUL in the order", Caixa{.pedido = "000109", .produto = "1003", .nul = 5},
         "Arquivo: (000109.EXP) linha 2: o campo pedido contém o caractere de código 0x00, que ele não admite"},
        {"a NUL in the box number", Caixa{.pedido = "000109", .caixa1 = "12345678", .produto = "1003", .nul = 18},
         "Arquivo: (000109.EXP) linha 2: o campo caixa contém o caractere de código 0x00, que ele não admite"},
        {"a letter in the box number", Caixa{.pedido = "000109", .caixa1 = "1234567A", .produto = "1003"},
         "Arquivo: (000109.EXP) linha 2: o campo caixa contém o caractere \"A\", que ele não admite"},
        {"a NUL between the fields", Caixa{.pedido = "000109", .produto = "1003", .nul = 22},
         "Arquivo: (000109.EXP) linha 2: a coluna 22 contém o caractere de código 0x00, que a linha não admite"},
        {"a sign in the order", Caixa{.pedido = "-00109", .produto = "1003"},
         "Arquivo: (000109.EXP) linha 2: o campo pedido contém o caractere \"-\", que ele não admite"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        arquivo("000108.EXP", {Caixa{}});
        arquivo("000109.EXP", {Caixa{.pedido = "000109", .produto = "1003"}, c.ruim});
        importa(c.erro);
        EXPECT_EQ(caixas(), "0");
        // marcaRomaneio opens the billing screen anew for each case, so the one used here is
        // released first.
        F_Faturamento->Free();
    }
}
