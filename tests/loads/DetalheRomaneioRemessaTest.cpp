// The load detail's warehouse return file, remittance by order and account, sanitary
// certificates and lot-formation links, on the demo's warehouse load (4201: order 4201 sold by
// order and account with its remittance note 4201, order 4202 exporting lot NF-e 7001). Each test
// runs on a clone: the imports, keys, certificates and links commit.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <string>

#include "billing/FaturamentoTeste.h"
#include "fixtures/Aba.h"
#include "frame/Rotinas.h"
#include "frame/U_Erro.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_Telas.h"
#include "loads/DetalheTeste.h"
#include "loads/U_FaturamentoRemessaFormacaoLote.h"
#include "loads/U_Faturamento_Detalhe_Romaneio.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_Remessa.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_RemessaArmazem.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_RemessaArquivo.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Screens.h"

using namespace platform::ui;
using billing::F_Faturamento;
using loads::TF_Faturamento_Detalhe_Romaneio;

namespace {

constexpr int kRemRomaneio = 4201;  // the demo's warehouse load
// The tests read the import state off this button's text: one caption while the load keeps no
// file, the other while it keeps one, even a file that was not applied.
const QString kRemImportar = QStringLiteral("&Importar");
const QString kRemDesfazer = QStringLiteral("Desfazer &Importar");

// Each field is a name, a start position counted from 1 and a width. The five together tile 40
// characters: order 1-6, product 7-12, quantity 13-18, weight 19-28, bar code 29-40. The quantity
// is optional and goes in last, so the list is not in position order, and leaving it out does not
// move the other fields.
std::vector<loads::CampoLayoutRemessa> remLayout(bool quantidade = true) {
    std::vector<loads::CampoLayoutRemessa> l = {{QStringLiteral("SEQUENCIAL_PEDIDO"), 1, 6}, {QStringLiteral("CODIGO_PRODUTO"), 7, 6},
                                                {QStringLiteral("PESO"), 19, 10}, {QStringLiteral("CODIGO_BARRA"), 29, 12}};
    if (quantidade) l.push_back({QStringLiteral("QUANTIDADE"), 13, 6});
    return l;
}

// One line of the demo warehouse's layout.
QByteArray remLinha(const char* pedido, const char* produto, const char* qtde, const char* peso, const char* barras = "CX0000000001") {
    // Nothing is padded here, so each caller passes the full width of each field (6, 6, 6, 10 and
    // 12 characters). One character short would shift the fields after it.
    return QByteArray(pedido) + produto + qtde + peso + barras;
}

// A line with one byte changed, as a damaged file has.
QByteArray comByte(QByteArray linha, int posicao, char byte) {
    // The position counts from 0, unlike the layout's, which counts from 1: position 4 is the
    // fifth byte of the order number. The line comes in by value, so the caller's copy keeps its
    // bytes.
    linha[posicao] = byte;
    return linha;
}

}  // namespace

// Reads small files straight from memory, without a screen or database. The table checks the
// fields of the last line read; the two-line file after it checks line numbers and lengths.
TEST(ArquivoRemessa, FieldsAreCutByTheLayoutAndReadWithThePointAsDecimal) {
    // The five expected texts describe the last line of the file, and `linhas` is how many lines
    // must come out once the blank ones are skipped.
    struct Caso {
        const char* nome;
        QByteArray arquivo;
        bool quantidade;
        const char *pedido, *produto, *qtde, *peso, *barras;
        int linhas;
    };
    // Only leading zeros are dropped, so the weight 000240.500 reads as 240.500 with its decimals
    // kept. The short line has 18 characters and ends right after the quantity: its weight then
    // reads as 0 and its bar code as an empty text.
    const Caso casos[] = {
        {"leading zeros go", remLinha("004201", "001001", "000012", "000240.500"), true, "4201", "1001", "12", "240.500", "CX0000000001", 1},
        {"without QUANTIDADE each line counts 1", remLinha("004201", "001001", "000012", "000240.500"), false, "4201", "1001", "1",
         "240.500", "CX0000000001", 1},
        {"a blank quantity and weight are 0", remLinha("004201", "001001", "      ", "          "), true, "4201", "1001", "0", "0",
         "CX0000000001", 1},
        {"a short line gives what it has", QByteArray("004201001001000003"), true, "4201", "1001", "3", "0", "", 1},
        {"blank lines are skipped, CR LF taken", remLinha("004201", "001001", "000012", "000240.500") + "\r\n\r\n" +
                                                      remLinha("004202", "004201", "000500", "000500.000") + "\r\n",
         true, "4202", "4201", "500", "500.000", "CX0000000001", 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto linhas = loads::LeArquivoRemessa(c.arquivo, remLayout(c.quantidade));
        // Stops the test on a wrong count, so that `back()` below is not called on an empty list.
        ASSERT_EQ(int(linhas.size()), c.linhas);
        const loads::LinhaRemessa& l = linhas.back();
        EXPECT_EQ(l.sequencialPedido, QString::fromLatin1(c.pedido));
        EXPECT_EQ(l.codigoProduto, QString::fromLatin1(c.produto));
        EXPECT_EQ(l.quantidade, QString::fromLatin1(c.qtde));
        EXPECT_EQ(l.peso, QString::fromLatin1(c.peso));
        EXPECT_EQ(l.codigoBarras, QString::fromLatin1(c.barras));
    }
    const auto duas = loads::LeArquivoRemessa(remLinha("004201", "001001", "000012", "000240.500") + "\n\n" +
                                                  remLinha("004201", "001002", "000008", "000096.250"),
                                              remLayout());
    ASSERT_EQ(duas.size(), 2u);
    EXPECT_EQ(duas[1].linha, 3);
    EXPECT_EQ(duas[1].caracteres, 40);
}

TEST(ArquivoRemessa, AMalformedLineIsRefusedNamingItsLine) {
    struct Caso {
        const char* nome;
        QByteArray segunda;
        const char* erro;
    };
    // The two cases with a NUL pass the length 18 explicitly, because a QByteArray built from a
    // plain literal would end at the NUL. Their literals are split right after `\0` so that the
    // digits that follow are not taken into the octal escape: `"\0" "00012"` is a NUL and five
    // digits.
    const Caso casos[] = {
        {"an order that is not a number", remLinha("0042X1", "001001", "000012", "000240.500"),
         "Arquivo de Retorno, linha 2: Pedido inválido (\"0042X1\")"},
        {"an empty product", remLinha("004201", "      ", "000012", "000240.500"), "Arquivo de Retorno, linha 2: Código do Produto inválido"},
        {"a control character", QByteArray("004201001001\0" "00012", 18), "Arquivo de Retorno, linha 2: caractere de controle"},
        {"a NUL in the order", QByteArray("0042\0" "1001001000012", 18),
         "Arquivo de Retorno, linha 2: caractere de controle de código 0x00 no campo SEQUENCIAL_PEDIDO"},
        {"a quantity that is not a number", remLinha("004201", "001001", "00A012", "000240.500"),
         "Arquivo de Retorno, linha 2: Quantidade não é um número (\"00A012\")"},
        {"a weight with a comma", remLinha("004201", "001001", "000012", "0002405,00"),
         "Arquivo de Retorno, linha 2: Peso não é um número (\"0002405,00\")"},
        {"a line too long", QByteArray(5000, '1'), "Arquivo de Retorno, linha 2: a linha tem mais de 4000 caracteres"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        try {
            // Must throw. If it returns, the next statement records the failure, since the catch
            // below would then have nothing to check.
            loads::LeArquivoRemessa(remLinha("004201", "001001", "000012", "000240.500") + "\n" + c.segunda, remLayout());
            ADD_FAILURE() << "read";
        } catch (const rtl::Exception& e) {
            // The expected text is only the start of the message, so a case may leave out the
            // offending value; the closing sentence is checked apart, and is the same for each of
            // these errors.
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.erro))) << e.message().toStdString();
            EXPECT_TRUE(e.message().endsWith(QStringLiteral("Nenhuma linha foi importada."))) << e.message().toStdString();
        }
    }
    // A weight wider than the database's quantities is refused, not cut.
    try {
        // The usual ten-character weight field could not hold this number, so the line has a
        // layout of its own. The field asks for 20 characters from position 5 and the line ends
        // before that; what is there is still read as the weight, and then refused for its size.
        loads::LeArquivoRemessa("1 1 9999999999999.5", {{QStringLiteral("SEQUENCIAL_PEDIDO"), 1, 1}, {QStringLiteral("CODIGO_PRODUTO"), 3, 1},
                                                         {QStringLiteral("PESO"), 5, 20}});
        ADD_FAILURE() << "read";
    } catch (const rtl::Exception& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Arquivo de Retorno, linha 1: Peso fora do limite"))) << e.message().toStdString();
    }
}

// Covers the two static helpers of the remittance tab that work on the key's text alone. Neither
// looks at the check digit: that belongs to the closing, tested further down.
TEST(ChaveNotaVenda, TheIssuerIsTheCustomerOrBlank) {
    const QString cliente = QStringLiteral("34567812000135");
    // Builds 44 characters: 6 before the issuer, 14 of issuer, 24 after it. The issuer has to be
    // passed with exactly 14 characters to land on positions 7-20.
    auto chave = [](const QString& emitente) { return QStringLiteral("412512") + emitente + QString(24, u'1'); };
    EXPECT_TRUE(loads::RemessasRomaneio::ValidaCNPJChaveNotaVenda(chave(QString(14, u' ')), cliente)) << "positions 7-20 blank";
    EXPECT_TRUE(loads::RemessasRomaneio::ValidaCNPJChaveNotaVenda(chave(cliente), cliente));
    // The CPF has 11 digits, so three zeros go before it to fill the 14 positions, and the
    // comparison has to allow for them: 00052998224725 matches 52998224725.
    EXPECT_TRUE(loads::RemessasRomaneio::ValidaCNPJChaveNotaVenda(chave(QStringLiteral("00052998224725")), QStringLiteral("52998224725")))
        << "a CPF fills the positions from the right";
    EXPECT_FALSE(loads::RemessasRomaneio::ValidaCNPJChaveNotaVenda(chave(QStringLiteral("45678123000114")), cliente));
    // As typed: the mask's separators go, a key without digits is none.
    EXPECT_EQ(loads::RemessasRomaneio::ChaveDigitada(QStringLiteral("41-2512-34.567.812/0001-35-55-001")).toString(),
              QStringLiteral("412512345678120001355500 1").remove(u' '));
    // An untouched mask holds only blanks and separators. It has to give null rather than an empty
    // text, which is what tells a row without a key from one with a key.
    EXPECT_TRUE(loads::RemessasRomaneio::ChaveDigitada(QStringLiteral("  -    -  .   .   /    -  ")).isNull());
}

TEST(AjustaLuminosidade, SetsTheLuminanceKeepingHueAndSaturation) {
    // The second argument is a percentage. Yellow has hue 60, and 85 percent of 255 is 216 in
    // whole numbers, the lightness expected here.
    const QColor c = loads::AjustaLuminosidade(QColor(255, 255, 0), 85);
    EXPECT_EQ(c.toHsl().hslHue(), 60);
    EXPECT_EQ(c.toHsl().lightness(), 85 * 255 / 100);
    // Values outside 0-100 are clamped instead of wrapping: 140 gives full lightness, 255, and -5
    // gives 0.
    EXPECT_EQ(loads::AjustaLuminosidade(QColor(10, 20, 30), 140).toHsl().lightness(), 255);
    EXPECT_EQ(loads::AjustaLuminosidade(QColor(10, 20, 30), -5).toHsl().lightness(), 0);
}

namespace {

// Shared base of the screen tests below. A test scripts the dialogs it expects, opens the load's
// detail through `abre`, works the controls, and then compares the tables through `valor`. Since
// the cases inside one test share the same clone, a test that loops over cases has to put the data
// back itself.
class DetalheRemessa : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        // The base comes first because the date update below needs its admin connection.
        BibliotecaClonada::SetUp();
        loads::RegistraDetalheRomaneio();
        // Today, so that the billing screen lists it.
        adminSql("UPDATE velmo_ven.romaneio SET data = date_trunc('day', velmo.sysdate()) + interval '9 hours', "
                 "data_saida = date_trunc('day', velmo.sysdate()) + interval '9 hours' WHERE sequencial_romaneio = 4201");
        // Without the temporary folder the return files could not be written, so the test stops
        // here instead of failing later at the file dialog.
        ASSERT_TRUE(pasta.isValid());
    }
    void TearDown() override {
        // The screens go before the base is torn down, the reverse of the set-up, so that the next
        // test can register them again.
        for (const char* t : {velmo::telas::kDetalheRomaneio, velmo::telas::kFaturamentoRemessaFormacaoLote}) ScreenRegistry::Unregister(t);
        BibliotecaClonada::TearDown();
    }
    // Gives the first column of the first row as text. No rows, an SQL NULL and a failed statement
    // all come back as an empty string, so a query that should show "nothing there" is better
    // written with count(*), which answers "0".
    std::string valor(const std::string& sql) {
        PGresult* r = PQexec(admin, sql.c_str());
        std::string v = PQntuples(r) ? PQgetvalue(r, 0, 0) : "";
        PQclear(r);
        return v;
    }
    QString arquivo(const QByteArray& texto) {
        // The counter gives each file of a test its own name (retorno1.txt, retorno2.txt), so a
        // case cannot pick up the contents of the one before.
        const QString nome = QDir(pasta.path()).filePath(QStringLiteral("retorno%1.txt").arg(++arquivos));
        QFile f(nome);
        // Opened without text mode, so CR LF and NUL bytes reach the disk exactly as the case
        // wrote them. The file is closed when `f` goes out of scope, before the scripted dialog
        // hands its name to the import.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
        return nome;
    }
    // The load's detail; `drive` works it; leaving asks whether to save when `pergunta` (the clerk
    // changed the load row).
    void abre(const std::function<void(TF_Faturamento_Detalhe_Romaneio&)>& drive, bool pergunta = false) {
        // The load is marked before the billing screen's button is pressed, as that button opens
        // the detail for the marked load.
        loadstest::marcaRomaneio(kRemRomaneio);
        // The handler is queued before the button is pressed: the press does not return until the
        // modal screen has closed, so `drive` and the exit run inside it.
        script.ExpectModal("F_Faturamento_Detalhe_Romaneio", [this, drive, pergunta](Form& tela) {
            auto& t = static_cast<TF_Faturamento_Detalhe_Romaneio&>(tela);
            drive(t);
            // `drive` may have closed the screen itself; the exit button is pressed only when it
            // is still open.
            if (t.isVisible()) {
                // Answering No drops the change to the load row. The question is scripted only
                // when asked for, so a test that leaves `pergunta` false also shows that its work
                // did not mark the load row as changed.
                if (pergunta) script.Expect("MessageDlg", QStringLiteral("Deseja gravar o registro?"), int(mrNo));
                t.B_Sair->Press();
            }
        });
        F_Faturamento->b_fechamento->Press();
        // Checks that no scripted dialog is left over, which is how a message that never appeared
        // is noticed.
        EXPECT_TRUE(script.Done());
        // The billing screen is freed here so that a test can call `abre` again for its next case.
        F_Faturamento->Free();
    }
    // The file the warehouse returns for the load as it shipped (orders 4201 and 4202).
    static QByteArray confere() {
        return remLinha("004201", "001001", "000012", "000240.500", "CX0000000001") + "\r\n" +
               remLinha("004201", "001002", "000008", "000096.250", "CX0000000002") + "\r\n" +
               remLinha("004202", "004201", "000500", "000500.000", "CX0000000003") + "\r\n";
    }
    QTemporaryDir pasta;
    int arquivos = 0;
};

// The visible rows of a grid that are not group headers.
int remLinhasDe(Grid& g) {
    int n = 0;
    for (int r = 0; r < g.ViewRowCount(); ++r) n += g.IsGroupRow(r) ? 0 : 1;
    return n;
}

}  // namespace

// Checks the state the screen opens in, before any import or closing, which the later tests take
// as their starting point.
TEST_F(DetalheRemessa, TheWarehouseLoadShowsItsTabs) {
    abre([](TF_Faturamento_Detalhe_Romaneio& t) {
        EXPECT_TRUE(t.TabExpedicaoArmazem->TabVisible());
        EXPECT_TRUE(t.tabRemessaContaOrdem->TabVisible());
        EXPECT_TRUE(t.tabRemessaFormacaoLote->TabVisible());
        EXPECT_FALSE(t.TabSheet3->TabVisible()) << "the company does not control certificates";
        EXPECT_EQ(t.B_importar->text(), kRemImportar);
        // The details stay off until a file has been imported without mandatory inconsistencies.
        EXPECT_FALSE(t.Armazem->B_Detalhes->isEnabled());
        EXPECT_FALSE(t.Armazem->TabInconsistencias->TabVisible());
        EXPECT_EQ(t.Armazem->DBEditNumeroNota->Text(), QStringLiteral("88123"));
        // One row for each order and product of the load, the same three pairs that the matching
        // return file lists.
        EXPECT_EQ(remLinhasDe(*t.Armazem->grdPedidos), 3);
        // Only order 4201 is sold by order and account; 4202 is the export order, so it has no row
        // here.
        EXPECT_EQ(remLinhasDe(*t.Remessas->view_NotaVendaAdquirente), 1);
        EXPECT_EQ(t.Remessas->view_NotaVendaAdquirente->ViewText(0, "SEQUENCIAL_PEDIDO"), QStringLiteral("4201"));
        EXPECT_EQ(t.Remessas->b_FecharRemessa->text(), QStringLiteral("Fechar"));
        EXPECT_TRUE(t.Remessas->b_FecharRemessa->isEnabled());
    });
    // Read after the screen has closed without saving, so the row has to be in the table and not
    // just in the grid.
    EXPECT_EQ(valor("SELECT count(*) FROM velmo_ven.nota_venda_adquirente WHERE sequencial_romaneio = 4201"), "1");
}

// Runs the import from the button to the tables, one case at a time. There are three outcomes:
// refused with nothing written, file kept with its inconsistencies but not applied, and file
// applied.
TEST_F(DetalheRemessa, ImportingTheReturnFile) {
    // `prepara` is SQL run before the screen opens. An empty `arquivo` means no file dialog is
    // expected. When `kind` is F_Erro the error form is expected instead of a message, and
    // `mensagem` stays null.
    struct Caso {
        const char* nome;
        std::string prepara;
        QByteArray arquivo;
        const char* mensagem;  // the last message of the import
        const char* kind;
        QString botao;
        std::string guardado;      // the file kept: "1" or "0"
        std::string obrigatorias;  // mandatory inconsistencies written
        std::string recebidas;     // lines applied
    };
    // In the second case the first line says 10 units where the load has 12, and `mid(42)`
    // supplies the other two lines unchanged. The last case replaces a procedure of the clone, and
    // the clean-up at the end of the loop does not bring it back, so new cases have to go before
    // it.
    const Caso casos[] = {
        {"a warehouse without a layout refuses before the file dialog",
         "UPDATE velmo_ven.armazem_exportacao SET id_layout_integracao_ret_fat = NULL WHERE id_armazem_exportacao = 4201", {},
         "É necessário Configurar o Layout Arquivo Retorno Recepção Física no Cadastro do Armazém ! ", "MessageDlg", kRemImportar, "0", "0",
         "0"},
        {"totals that disagree keep the file and the inconsistencies, not the import", "",
         remLinha("004201", "001001", "000010", "000240.500") + "\r\n" + confere().mid(42),
         "O Arquivo possui inconsistências. Por favor, verifique! ", "MessageDlg", kRemDesfazer, "1", "2", "0"},
        {"a file that matches the load is applied", "", confere(), "Arquivo Importado com Sucesso! ", "MessageDlg", kRemDesfazer, "1", "0", "3"},
        {"a malformed line writes nothing", "", confere() + "0042X1001001000001000001.000CX0000000009\r\n",
         "Arquivo de Retorno, linha 4: Pedido inválido", "MessageDlg", kRemImportar, "0", "0", "0"},
        {"a NUL in the order writes nothing", "",
         confere() + comByte(remLinha("004201", "001001", "000001", "000001.000", "CX0000000009"), 4, '\0') + "\r\n",
         "Arquivo de Retorno, linha 4: caractere de controle de código 0x00 no campo SEQUENCIAL_PEDIDO", "MessageDlg", kRemImportar, "0",
         "0", "0"},
        {"a letter in the quantity writes nothing", "", confere() + remLinha("004201", "001001", "0000O1", "000001.000") + "\r\n",
         "Arquivo de Retorno, linha 4: Quantidade não é um número (\"0000O1\")", "MessageDlg", kRemImportar, "0", "0", "0"},
        {"a database error undoes the file too",
         "CREATE OR REPLACE PROCEDURE velmo_ven.pkg_romaneio__importacao_remessa(p_sequencial_romaneio numeric) "
         "LANGUAGE plpgsql AS "
         "$$ BEGIN RAISE EXCEPTION 'falha simulada'; END $$",
         confere(), nullptr, "F_Erro", kRemImportar, "0", "0", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (!c.prepara.empty()) adminSql(c.prepara);
        abre([&](TF_Faturamento_Detalhe_Romaneio& t) {
            ASSERT_TRUE(testes::clicaAba(t.TabExpedicaoArmazem));
            // The path is answered by the scripted dialog. The case without a layout has no file,
            // which leaves the refusal as the only dialog it expects.
            if (!c.arquivo.isEmpty()) script.Expect("OpenDialog", QString(), arquivo(c.arquivo));
            QString erro;
            // An error raised by the database comes up in the error form, while the import's own
            // refusals are plain messages, so the two need different handlers.
            if (QString::fromLatin1(c.kind) == QLatin1String("F_Erro"))
                script.ExpectModal("F_Erro", [&erro](Form& e) {
                    // The text is copied before the button closes the form, as the memo goes away
                    // with it.
                    erro = static_cast<velmo::TF_Erro&>(e).Memo1->toPlainText();
                    static_cast<velmo::TF_Erro&>(e).SpeedButton1->Press();
                });
            else
                script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
            t.B_importar->Press();
            EXPECT_TRUE(script.Done());
            // Null means this case expected no error form. Had the form been expected and not
            // shown, the check on the script above would already have failed.
            if (!erro.isNull()) {
                EXPECT_TRUE(erro.contains(QStringLiteral("falha simulada"))) << erro.toStdString();
            }
            EXPECT_EQ(t.B_importar->text(), c.botao);
            // A file with inconsistencies counts as imported too: it is kept and can be undone,
            // although none of its lines is applied.
            const bool importado = c.botao == kRemDesfazer;
            // While a file is kept the return note is locked. The details need a kept file and no
            // mandatory inconsistency, so in the second case the button says undo and the details
            // are still off.
            EXPECT_EQ(t.Armazem->DBEditNotaRetorno->isEnabled(), !importado);
            EXPECT_EQ(t.Armazem->B_Detalhes->isEnabled(), importado && c.obrigatorias == "0");
            EXPECT_EQ(t.Armazem->TabInconsistencias->TabVisible(), c.obrigatorias != "0");
            if (c.obrigatorias != "0") {
                // A lower bound is enough for the grid; the exact number of mandatory
                // inconsistencies is taken from the table below.
                EXPECT_GE(remLinhasDe(*t.Armazem->grdInconsistencias), 2);
                EXPECT_TRUE(t.Armazem->grdInconsistencias->ViewText(0, "DESCRICAO").contains(QStringLiteral("Pedido 4201, Produto 1001")))
                    << t.Armazem->grdInconsistencias->ViewText(0, "DESCRICAO").toStdString();
            }
        });
        // These three reads follow the closing of the screen and show that the import is all or
        // nothing: after an error neither the file, nor an inconsistency, nor a line may remain,
        // even when earlier lines of the file were good.
        EXPECT_EQ(valor("SELECT CASE WHEN arquivo_importado IS NULL THEN 0 ELSE 1 END FROM velmo_ven.romaneio WHERE sequencial_romaneio = 4201"),
                  c.guardado);
        EXPECT_EQ(valor("SELECT count(*) FROM velmo_ven.romaneio_divergencia WHERE sequencial_romaneio = 4201 AND tipo = 'O'"), c.obrigatorias);
        EXPECT_EQ(valor("SELECT count(*) FROM velmo_ven.remessa_armazenagem WHERE sequencial_romaneio = 4201"), c.recebidas);
        // Back to where each case starts.
        adminSql("DELETE FROM velmo_ven.remessa_armazenagem; DELETE FROM velmo_ven.romaneio_divergencia; "
                 "UPDATE velmo_ven.romaneio SET arquivo_importado = NULL WHERE sequencial_romaneio = 4201; "
                 "UPDATE velmo_ven.armazem_exportacao SET id_layout_integracao_ret_fat = 4201");
    }
}

TEST_F(DetalheRemessa, UndoingTheImportEmptiesTheFileAndFreesTheReturnNote) {
    abre([&](TF_Faturamento_Detalhe_Romaneio& t) {
        ASSERT_TRUE(testes::clicaAba(t.TabExpedicaoArmazem));
        // The file dialog and the success message are queued in the order the import shows them,
        // both before the press that triggers them.
        script.Expect("OpenDialog", QString(), arquivo(confere()));
        script.Expect("MessageDlg", QStringLiteral("Arquivo Importado com Sucesso! "), int(mrOk));
        t.B_importar->Press();
        ASSERT_EQ(t.B_importar->text(), kRemDesfazer);
        EXPECT_FALSE(t.Armazem->DBEditNotaRetorno->isEnabled());
        // The details list the boxes of the load's orders.
        script.ExpectModal("F_Faturamento_Detalhe_Romaneio_Remessa", [](Form& d) { static_cast<velmo::TF_Single_Form5&>(d).B_Sair->Press(); });
        // The result tells that the button could be pressed; the check that follows it confirms
        // that the details did open.
        EXPECT_TRUE(t.Armazem->B_Detalhes->Press());
        EXPECT_TRUE(script.Done());
        // The same button now undoes the import. No dialog is scripted for it: the undo asks for
        // no confirmation.
        t.B_importar->Press();
        EXPECT_EQ(t.B_importar->text(), kRemImportar);
        EXPECT_TRUE(t.Armazem->DBEditNotaRetorno->isEnabled());
        EXPECT_FALSE(t.Armazem->B_Detalhes->isEnabled());
    });
    EXPECT_EQ(valor("SELECT count(*) FROM velmo_ven.romaneio WHERE sequencial_romaneio = 4201 AND arquivo_importado IS NULL"), "1");
    // Counted over the whole table, without filtering by load: the undo leaves no line behind, not
    // even under another load.
    EXPECT_EQ(valor("SELECT count(*) FROM velmo_ven.remessa_armazenagem"), "0");
}

TEST_F(DetalheRemessa, TheChecksRunOnTheServerInAConstantNumberOfStatements) {
    // The same file, ten times longer, costs the import the same statements (both disagree with
    // the load, so neither is applied).
    auto statements = [this](int vezes) {
        QByteArray texto;
        // Each round adds the three matching lines plus one for product 9999, which the load does
        // not have. This makes the short file disagree as well as the long one, so both take the
        // same path: 4 lines against 40.
        for (int i = 0; i < vezes; ++i) texto += confere() + remLinha("004201", "009999", "000001", "000001.000") + "\r\n";
        auto& log = db().log();
        // The transaction starts before the log is cleared, so starting it is not counted, and the
        // count is read before the rollback for the same reason. Looking up the layout happens in
        // between and counts in both runs.
        db().startTransaction();
        log.clear();
        loads::ImportaArquivoRemessa(kRemRomaneio, texto, loads::LayoutRetornoArmazenagem(kRemRomaneio));
        const long long n = log.count();
        // Undoes the import, so each run finds the load without a file. The order in which the two
        // calls below are evaluated therefore does not matter.
        db().rollback();
        return n;
    };
    // Compares the two runs with each other instead of with a fixed number, so adding a check to
    // the import does not break the test unless its cost grows with the lines.
    EXPECT_EQ(statements(1), statements(10));
}

namespace {

// A valid access key (check digit by module 11) with the issuer's CNPJ/CPF at positions 7-20.
QString remChave(const QString& emitente) {
    // State 41, December 2025, the issuer, model 55, series 1, number 1234, normal issue, code 1234.
    const QString base = QStringLiteral("412512") + emitente + QStringLiteral("55001000001234100001234");
    return base + Rotinas::Modulo11(base, 9, false);
}

}  // namespace

// Closing is refused as a whole or writes three things: the key among the remittance note's
// documents, the date and user on the load, and the key in the fiscal note's references. The undo
// is then checked against a row with the same key that belongs to another note.
TEST_F(DetalheRemessa, ClosingTheRemittanceRefersEveryKeyAndUndoingRemovesExactlyThose) {
    struct Caso {
        const char* nome;
        std::string prepara;
        QString chave;
        const char* recusa;  // null: closed
    };
    const QString cliente = QStringLiteral("34567812000135");
    // The wrong check digit is 1 when the right one is 0, and 0 otherwise, so it differs whatever
    // the key. The key with blanks shows that two checks are at work: the issuer check alone
    // accepts blank positions 7-20, but the closing still refuses the key as a whole.
    const Caso casos[] = {
        {"an empty key stops before anything", "", QString(),
         "É necessário informar a chave de acesso para todos os pedidos na Remessa por Conta e Ordem!"},
        {"another customer's CNPJ is refused naming the order", "", remChave(QStringLiteral("45678123000114")),
         "não confere com o CNPJ/CPF do cliente do Pedido 4201!"},
        {"an order cancelled after its row was filled", "UPDATE velmo_ven.pedido SET situacao = 'C' WHERE sequencial_pedido = 4201",
         remChave(cliente), "O Pedido 4201 está com situação CANCELADO!"},
        {"a wrong check digit", "", remChave(cliente).left(43) + (remChave(cliente).endsWith(u'0') ? u'1' : u'0'),
         "Atenção! Chave de Acesso Inválida!"},
        {"blanks where digits go are not a key", "", remChave(cliente).left(6) + QString(14, u' ') + remChave(cliente).mid(20),
         "Atenção! Chave de Acesso Inválida!"},
        {"the customer's own CNPJ", "", remChave(cliente), nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The same key on another note stays whatever this load does.
        adminSql("INSERT INTO velmo_mat.nota_saida_documentos (sequencial_nota_saida, chave_acesso) VALUES (4202, '" +
                 c.chave.toStdString() + "')");
        abre(
            [&](TF_Faturamento_Detalhe_Romaneio& t) {
                ASSERT_TRUE(testes::clicaAba(t.tabRemessaContaOrdem));
                auto& g = *t.Remessas->view_NotaVendaAdquirente;
                ASSERT_EQ(remLinhasDe(g), 1);
                if (!c.chave.isEmpty()) {
                    // Typed through the grid, as the clerk does, so the closing has to pick up
                    // what the cell left in the data set.
                    ASSERT_TRUE(g.EditCell(0, "view_NotaVendaAdquirenteCHAVE", c.chave));
                }
                // After the row was filled and its key typed.
                if (!c.prepara.empty()) adminSql(c.prepara);
                // The confirmation comes before the refusal: the keys are checked only after the
                // user has said yes.
                script.Expect("MessageDlg", QStringLiteral("Confirma o fechamento da Remessa"), int(mrYes));
                if (c.recusa) script.Expect("MessageDlg", QString::fromUtf8(c.recusa), int(mrOk));
                t.Remessas->b_FecharRemessa->Press();
                EXPECT_TRUE(script.Done());
                EXPECT_EQ(t.Remessas->b_FecharRemessa->text(), c.recusa ? QStringLiteral("Fechar") : QStringLiteral("Desfazer Fechar"));
                // The key column can be edited only while the remittance is open; a refused
                // closing has to leave it open so the key can be corrected.
                EXPECT_EQ(g.ColumnEditable(g.ColumnIndex("view_NotaVendaAdquirenteCHAVE")), c.recusa != nullptr);
                // Leaves only this handler. The table checks after `abre` still run, so a refused
                // case also proves that nothing was written.
                if (c.recusa) return;
                // Queued here, but answered only when the button is pressed again at the end,
                // after the reads in between.
                script.Expect("MessageDlg", QStringLiteral("Deseja desfazer o fechamento"), int(mrYes));
                // Before undoing, what the closing wrote.
                EXPECT_EQ(valor("SELECT count(*) FROM velmo_mat.nota_saida_documentos WHERE sequencial_nota_saida = 4201 AND chave_acesso = '" +
                                c.chave.trimmed().toStdString() + "'"),
                          "1");
                EXPECT_EQ(valor("SELECT count(*) FROM velmo_ven.romaneio WHERE sequencial_romaneio = 4201 AND data_fechamento_remessa "
                                "IS NOT NULL AND usuario_fechamento_remessa IS NOT NULL"),
                          "1");
                EXPECT_EQ(valor("SELECT chaves_referenciadas FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 4201"),
                          c.chave.trimmed().toStdString());
                t.Remessas->b_FecharRemessa->Press();
                EXPECT_EQ(t.Remessas->b_FecharRemessa->text(), QStringLiteral("Fechar"));
            });
        // Zero in each case: the refused ones wrote nothing, and the accepted one has been undone
        // by now.
        EXPECT_EQ(valor("SELECT count(*) FROM velmo_mat.nota_saida_documentos WHERE sequencial_nota_saida = 4201"), "0");
        // The row inserted before the screen opened has the same key under note 4202. It would
        // vanish if the undo deleted by key alone, without the note.
        EXPECT_EQ(valor("SELECT count(*) FROM velmo_mat.nota_saida_documentos WHERE sequencial_nota_saida = 4202"), "1");
        EXPECT_EQ(valor("SELECT count(*) FROM velmo_ven.romaneio WHERE sequencial_romaneio = 4201 AND data_fechamento_remessa IS NULL"), "1");
        adminSql("DELETE FROM velmo_mat.nota_saida_documentos; UPDATE velmo_ven.pedido SET situacao = 'A' WHERE sequencial_pedido = 4201; "
                 "UPDATE velmo_ven.nota_venda_adquirente SET chave_acesso_nota_venda = NULL");
    }
}

// Calls the grid's exit handler directly, as leaving a cell would, and reads the table after each
// step to see when a certificate is written.
TEST_F(DetalheRemessa, CertificatesAreWrittenAsTypedAndAnEmptyRowLeavesNothing) {
    // Set before the screen opens, because the certificates tab is shown only for a company that
    // controls them.
    adminSql("UPDATE velmo_ven.parametros SET utiliza_controle_csn = 1 WHERE codigo_empresa = 1");
    abre([&](TF_Faturamento_Detalhe_Romaneio& t) {
        ASSERT_TRUE(t.TabSheet3->TabVisible());
        ASSERT_TRUE(testes::clicaAba(t.TabSheet3));
        loads::RemessasRomaneio& r = *t.Remessas;
        // With no row in the grid, the delete button has to answer with a message instead of
        // trying to delete.
        script.Expect("MessageBox", QStringLiteral("Não existe nenhum registro para ser excluído!"), IDOK);
        r.btn_excluir->Press();
        r.btn_Adiciona->Press();
        r.DBGrid2ColExit(r.DBGrid2);  // left empty: nothing
        EXPECT_EQ(valor("SELECT count(*) FROM velmo_ven.romaneio_certificado"), "0");
        // The value goes straight into the data set's current row, the one the add button
        // appended, and the handler called next saves it.
        r.Q_Certificado->FieldByName(QStringLiteral("CERTIFICADO_SANITARIO_NACIONAL")).SetValue(QStringLiteral("CSN-2026-0042"));
        r.DBGrid2ColExit(r.DBGrid2);
        EXPECT_EQ(valor("SELECT string_agg(certificado_sanitario_nacional, ',') FROM velmo_ven.romaneio_certificado "
                        "WHERE sequencial_romaneio = 4201"),
                  "CSN-2026-0042");
        r.AntesDeGravar();  // the new empty row the exit appended goes
        EXPECT_EQ(remLinhasDe(*r.DBGrid2), 1);
        EXPECT_EQ(r.DBGrid2->ViewText(0, "CERTIFICADO_SANITARIO_NACIONAL"), QStringLiteral("CSN-2026-0042"));
        // After the clean-up the only row left is the saved certificate, so this deletes from the
        // table and not just from the screen.
        r.btn_excluir->Press();
        EXPECT_EQ(remLinhasDe(*r.DBGrid2), 0);
    });
    EXPECT_EQ(valor("SELECT count(*) FROM velmo_ven.romaneio_certificado"), "0");
}

namespace {

// Works the lot-formation dialog the tab's insert button opens.
void remFormacaoLote(DialogScript& script, TF_Faturamento_Detalhe_Romaneio& t,
                  const std::function<void(loads::TF_FaturamentoRemessaFormacaoLote&)>& drive) {
    // The handler is queued before the button opens the dialog, and the press returns only once
    // the dialog has closed, so `drive` has to end by confirming or cancelling.
    script.ExpectModal("F_FaturamentoRemessaFormacaoLote",
                       [drive](Form& d) { drive(static_cast<loads::TF_FaturamentoRemessaFormacaoLote&>(d)); });
    t.Remessas->btnInserirRemessaFormacaoLote->Press();
}

}  // namespace

// Links the same item twice, by the two ways of finding the lot note, to show that the second link
// replaces the first instead of adding to it.
TEST_F(DetalheRemessa, LotFormationLinksTheExportOrdersItemsToTheLotNote) {
    abre([&](TF_Faturamento_Detalhe_Romaneio& t) {
        EXPECT_EQ(remLinhasDe(*t.Remessas->grdRemessaFormacao), 0);
        // First by the note's number (the item's quantity proposed), then by the search (the lot's balance).
        struct Vez {
            bool busca;
            double proposta;
            const char *qtde, *re;
        };
        // The first round goes by the typed number and proposes the item's 500 units; the second
        // goes by the search and proposes the lot's 800. The quantities confirmed are 500 and then
        // 300, each with its own RE number, so the row left at the end shows which round wrote it.
        for (const Vez& v : {Vez{false, 500, "500", "RE-0001"}, Vez{true, 800, "300", "RE-0002"}}) {
            remFormacaoLote(script, t, [&, v](loads::TF_FaturamentoRemessaFormacaoLote& d) {
                EXPECT_EQ(d.edtPedido->text(), QStringLiteral("4202")) << "the load's only export-lot order";
                EXPECT_FALSE(d.lblNomeCliente->text().isEmpty());
                // The RE number stays locked until a lot note has been found, as it is copied to
                // the note's items.
                EXPECT_FALSE(d.edtNumeroRE->isEnabled());
                if (v.busca) {
                    // The search opens on top of this dialog, so its handler is queued from inside
                    // the outer one.
                    script.ExpectModal("F_PesquisaGlobal5", [](Form& f) {
                        auto& p = static_cast<velmo::TF_PesquisaGlobal5&>(f);
                        p.B_Localiza->Press();
                        EXPECT_EQ(p.Query->RecordCount(), 1);
                        p.B_OK->Press();
                    });
                    d.btnNFeLote->Press();
                } else {
                    d.edtNFeLote->setText(QStringLiteral("7001"));
                    // Setting the text does not look the note up; the lookup runs when the field
                    // is left, so the exit handler is called here.
                    d.edtNFeLoteExit(d.edtNFeLote);
                }
                ASSERT_EQ(remLinhasDe(*d.grdItens), 1);
                EXPECT_EQ(d.edtNFeLote->text(), QStringLiteral("7001"));
                // The balance is 800 in both rounds: the 500 linked in the first are not taken off
                // it when the same item is linked again.
                EXPECT_EQ(d.grdItens->ViewValue(0, "SALDO_REMESSA").toDouble(), 800);
                EXPECT_EQ(d.grdItens->ViewValue(0, "QTDE_EXPORTADA").toDouble(), v.proposta);
                EXPECT_TRUE(d.edtNumeroRE->isEnabled());
                // More than the lot holds is refused and the cell keeps its value.
                script.Expect("MessageDlg", QStringLiteral("A Qtde Exportada deve ser menor ou igual a Qtde Lote"), int(mrOk));
                // 900 is over the lot's 800, so the edit has to fail and the proposed quantity has
                // to stay in the cell.
                EXPECT_FALSE(d.grdItens->EditCell(0, "QTDE_EXPORTADA", QStringLiteral("900")));
                EXPECT_EQ(d.grdItens->ViewValue(0, "QTDE_EXPORTADA").toDouble(), v.proposta);
                const char* re = v.re;
                const char* qtde = v.qtde;
                d.edtNumeroRE->setText(QString::fromLatin1(re));
                // Leaving the field copies the RE number into the item's row, which the next check
                // reads.
                d.edtNumeroREExit(d.edtNumeroRE);
                EXPECT_EQ(d.grdItens->ViewText(0, "NUMERO_RE"), QString::fromLatin1(re));
                ASSERT_TRUE(d.grdItens->EditCell(0, "QTDE_EXPORTADA", QString::fromLatin1(qtde)));
                d.B_Confirmar->Press();
            });
        }
        // Still one row after two rounds, where the grid started empty.
        EXPECT_EQ(remLinhasDe(*t.Remessas->grdRemessaFormacao), 1);
    });
    // Joins the four values so that one comparison covers them all. A count of 1 with 300.000 and
    // RE-0002 means the second round overwrote the first.
    EXPECT_EQ(valor("SELECT count(*) || '|' || max(quantidade_exportada) || '|' || max(numero_re) || '|' || max(sequencial_pedido) "
                    "FROM velmo_ven.item_pedido_exportacao WHERE sequencial_item_pedido = 42021"),
              "1|300.000|RE-0002|4202");
}

TEST_F(DetalheRemessa, ALotNoteThatIsNotAuthorisedOrNotForLotFormationIsNotFound) {
    // Each statement takes away one condition: the note's status, or the lot-formation flag on its
    // operation. Either one alone has to be enough for the note not to be found.
    const std::string casos[] = {"UPDATE velmo_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 4202",
                                 "UPDATE velmo_mat.natureza_operacao SET remessa_formacao_lote = 0 WHERE codigo_natureza_operacao = 5504"};
    for (const std::string& c : casos) {
        SCOPED_TRACE(c);
        adminSql(c);
        abre([&](TF_Faturamento_Detalhe_Romaneio& t) {
            remFormacaoLote(script, t, [&](loads::TF_FaturamentoRemessaFormacaoLote& d) {
                d.edtNFeLote->setText(QStringLiteral("7001"));
                script.Expect("MessageDlg", QStringLiteral("Atenção! NFe Lote não localizada"), int(mrOk));
                d.edtNFeLoteExit(d.edtNFeLote);
                EXPECT_EQ(remLinhasDe(*d.grdItens), 0);
                // Confirming without a lot note is refused and the dialog stays open, which is why
                // the cancel button is still needed to leave it.
                script.Expect("MessageDlg", QStringLiteral("É obrigatório informar a NFe Lote."), int(mrOk));
                d.B_Confirmar->Press();
                d.B_Cancelar->Press();
            });
        });
        // Both conditions are put back after each case; otherwise the second would pass because of
        // what the first had changed.
        adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 4202; "
                 "UPDATE velmo_mat.natureza_operacao SET remessa_formacao_lote = 1 WHERE codigo_natureza_operacao = 5504");
    }
    EXPECT_EQ(valor("SELECT count(*) FROM velmo_ven.item_pedido_exportacao"), "0");
}

TEST_F(DetalheRemessa, TheReturnNoteSearchListsTheWarehousesFreeNotesAndTheExitCopiesItsData) {
    adminSql("INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, data_emissao, codigo_fornecedor) "
             "VALUES (4202, 1, 88150, TIMESTAMP '2026-12-10 00:00:00', 4201)");
    abre([&](TF_Faturamento_Detalhe_Romaneio& t) {
        ASSERT_TRUE(testes::clicaAba(t.TabExpedicaoArmazem));
        script.ExpectModal("F_PesquisaGlobal5", [](Form& f) {
            auto& p = static_cast<velmo::TF_PesquisaGlobal5&>(f);
            p.B_Localiza->Press();
            EXPECT_EQ(p.Query->RecordCount(), 1) << "the note of this load is taken";
            p.B_OK->Press();
        });
        t.Armazem->SpeedButton1->Press();
        EXPECT_TRUE(script.Done());
        // The field holds the note's internal key, 4202, while the number printed on the note,
        // 88150, goes to the field checked next.
        EXPECT_EQ(t.Armazem->DBEditNotaRetorno->Text(), QStringLiteral("4202"));
        EXPECT_EQ(t.Armazem->DBEditNumeroNota->Text(), QStringLiteral("88150"));
        // Only the start is compared, so the test does not depend on whether the field also shows
        // a time.
        EXPECT_TRUE(t.Armazem->DBEditDataEmissao->Text().startsWith(QStringLiteral("10/12/2026"))) << t.Armazem->DBEditDataEmissao->Text().toStdString();
    }, true);
}
