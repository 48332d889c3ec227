// Yorvel's stand-alone form: products and services in blocks of their own, each carried over the
// sheets; the withholding lines, the ISS figures, the masked boxes, the observation limit, and the
// routine entered by a company-3 dispatcher. The one-page forms of Gantrelo, Pelvorn and Fimbrel,
// which send company 3's notes to it.
#include <gtest/gtest.h>

#include <QObject>

#include "NotaSaidaTeste.h"
#include "frame/U_VELMO.h"
#include "platform/print/DotMatrixDialogs.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/rtl/Abort.h"
#include "printing/standalone/U_ImpressaoNotaAvulsa.h"

using namespace notateste;

namespace yorvelteste {

// A Yorvel note; keys 3830 to 3859, its lines under key * 100, its titles likewise.
struct Yorvel {
    int seq = 3830;
    // The default gives 3830 the number 7710, printed as 007710. Expected texts with 7710, 7722 or
    // 7727 rest on this sum.
    int numero = 0;  // 0: the key + 3880
    int empresa = 3;
    // Products take the line keys from key * 100 + 1 and services from key * 100 + 51, so a note
    // has room for 50 of each before keys collide.
    int produtos = 3;
    int servicos = 2;
    int descricaoProduto = 0;  // characters; 0: a short text
    int descricaoServico = 0;
    // The total of the first product; product g costs g times as much. Ten rows therefore add up
    // to 198.45 * 55 = 10,914.75, the carry expected on the first sheet.
    const char* valorProduto = "198.45";
    // A percentage, pasted as a number. The form prints it rounded, 1.5 as 2%, but works with the
    // exact rate: 1.5% of 301 is 4.515, printed 4,52. With 0 no withholding line is printed.
    const char* irrf = "1.5";
    int titulos = 2;
    const char* tipoFrete = "F";
    const char* corpo = "";
    const char* adicionais = "ENTREGAR NA DOCA 3";
    // How many products, counted from code 101, get a fiscal classification. SetUp creates nine,
    // so 9 is the highest usable value.
    int classificacoes = 3;
    // At most eight: their keys are key * 10 + 1 onwards, and key * 10 + 9 belongs to the ISS row.
    int tributacoes = 1;  // ICMS rows
};

class YorvelAvulsa : public NotaSaidaTeste {
protected:
    void SetUp() override {
        NotaSaidaTeste::SetUp();
        imp.MostrarProgresso = false;
        executaSql("INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (3, 'Frigorifico Tres', 'FRIG'),"
                   " (4, 'Frigorifico Quatro', 'FRIG');"
                   "INSERT INTO velmo_fis.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm)"
                   " SELECT 4600 + g, '0201300' || g FROM generate_series(1, 9) g;");
    }

    void cria(const Yorvel& y) {
        // Returns an SQL expression, not a finished text, and so goes into the SELECT without
        // quotes. That lets the short default use the series value g, as in CORTE BOVINO RESFRIADO
        // 11, while a length of 46 becomes rpad('', 46, 'D'), the same 46 letters for each row.
        auto texto = [](int tamanho, const char* outro) {
            return tamanho ? QStringLiteral("rpad('', %1, 'D')").arg(tamanho) : QString::fromLatin1(outro);
        };
        const QString s = QString::number(y.seq);
        // The texts stand between plain quotes here, so they must not hold an apostrophe. Empty
        // ones become NULL. The note starts in situation "G", and the tests read "I" as the sign
        // that it was printed and marked.
        QString sql = QStringLiteral(
            "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente,"
            " sequencial_transportadora, sequencial_categoria_pedido, especie, serie, data_saida, data_emissao, situacao,"
            " origem, tipo_frete, valor_frete, total_produtos, valor_total, despesas_acessorias, quantidade_volumes,"
            " especie_volumes, peso_bruto, peso_liquido, observacoes_corpo, observacoes_adicionais, placa_veiculo) VALUES"
            " (%1, %2, %6, 4601, 4601, 209, 'NF', '1', TIMESTAMP '2026-12-15 08:30', TIMESTAMP '2026-12-15 08:00', 'G', 'M',"
            " '%3', 45.8, 1234.5, 1580.75, 12.25, 15, 'CAIXA', 520.5, 498.25, NULLIF('%4', ''), NULLIF('%5', ''), 'ABC1D23');")
                          .arg(s, QString::number(y.numero ? y.numero : y.seq + 3880), QString::fromLatin1(y.tipoFrete), QString::fromLatin1(y.corpo),
                               QString::fromLatin1(y.adicionais), QString::number(y.empresa));
        // Products weigh 10.5 * g at 18.9 a unit of weight, which gives the default 198.45 * g.
        // Service g costs 300 + g with an ISS rate of 2 + g, so each service can be told by its
        // price, and the totals run 301, 603, 906.
        sql += QStringLiteral(
                   "INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,"
                   " descricao, unidade, quantidade, peso, valor_unitario, valor_total, aliquota_icms, aliquota_ipi,"
                   " codigo_situacao_tributaria, codigo_natureza_operacao, tipo)"
                   " SELECT %1 * 100 + g, %1, 100 + g, %2, 'KG', 2, 10.5 * g, 18.9, %3 * g, 12, 0, '000', 5101, 'P'"
                   "   FROM generate_series(1, %4) g;"
                   "INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao,"
                   " unidade, quantidade, valor_unitario, valor_total, irrf, iss, codigo_natureza_operacao, tipo)"
                   " SELECT %1 * 100 + 50 + g, %1, %5, 'UN', 1, 300 + g, 300 + g, %6, 2 + g, 5933, 'S'"
                   "   FROM generate_series(1, %7) g;")
                   .arg(s, texto(y.descricaoProduto, "'CORTE BOVINO RESFRIADO ' || g"), QString::fromLatin1(y.valorProduto),
                        QString::number(y.produtos), texto(y.descricaoServico, "'DESOSSA E EMBALAGEM ' || g"),
                        QString::fromLatin1(y.irrf), QString::number(y.servicos));
        // This updates the whole product table, and the CASE without ELSE clears the
        // classification of products above the limit. When several notes are created before one
        // run, the last call decides for all of them. The ISS row is inserted even without
        // services, but then with a null tax.
        sql += QStringLiteral(
                   "UPDATE velmo_ven.produto SET codigo_classificacao_fiscal = CASE WHEN codigo_produto - 100 <= %2"
                   " THEN 4600 + codigo_produto - 100 END;"
                   "INSERT INTO velmo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto,"
                   " tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacao)"
                   " SELECT %1 * 10 + k, %1, 1, 1, 5100 + k, 1234.5, 12, 148.14, 'ICMS NORMAL' FROM generate_series(1, %3) k;"
                   "INSERT INTO velmo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto,"
                   " tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado)"
                   " SELECT %1 * 10 + 9, %1, 11, 1, 5933, 600, 5, CASE WHEN %4 > 0 THEN 30.15 END;")
                   .arg(s, QString::number(y.classificacoes), QString::number(y.tributacoes), QString::number(y.servicos));
        // Adding an integer to a DATE counts days, so title 1 falls due on 31/01/2027. The titles
        // start out numbered 1-1, 1-2 and so on; the printed form shows the note's number before
        // the suffix, as in 7710-4.
        for (int t = 1; t <= y.titulos; ++t)
            sql += QStringLiteral(
                       "INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, titulo_adiantamento,"
                       " codigo_empresa_local, data_vencimento, valor) VALUES (%1 * 100 + %2, '1-%2', 0, 3,"
                       " DATE '2027-01-01' + 30 * %2, 316.15);"
                       "INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)"
                       " VALUES (%1 * 100 + %2, %1);")
                       .arg(s, QString::number(t));
        executaSql(sql.toStdString());
    }

    // The clerk confirms the print dialog (or not) and prints from the preview; a refused note
    // shows its message instead.
    void imprime(std::initializer_list<int> notas, bool confirma = true, bool recusa = false) {
        // The selection is global and outlives a run, so it is emptied first; otherwise the notes
        // of the run before would be printed again.
        velmo::LimpaClausulaIn(0);
        for (int n : notas) velmo::InsereClausulaIn(0, (long long)n);
        // The dialogs are queued in the order they should appear, before the routine runs. A
        // refused note shows its message in place of the preview, and an unconfirmed print dialog
        // leads to neither.
        script.ExpectPrint(confirma);
        if (recusa)
            script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("A nota possui mais itens que o permitido!"), platform::ui::mbOK);
        else if (confirma)
            script.ExpectModal(QStringLiteral("PreviewImpressora"), [](platform::ui::Form& f) {
                // The cast is unchecked and relies on the form name given to ExpectModal. Without
                // this press the preview would not be sent to print.
                static_cast<platform::print::PreviewImpressoraMatricial&>(f).B_Imprime->Press();
            });
        QObject dono;
        printing::ImpressaoNotaAvulsaYorvel(&dono, &imp);
        // Catches a dialog that was expected and did not come. When a note is refused the routine
        // throws EAbort, which leaves this method before the check, so LimiteDeObservacoes has to
        // catch it.
        EXPECT_TRUE(script.Done());
    }
    // Every text printed on a line of a sheet (from 0), "column:text" joined by "|".
    QString linha(std::size_t folha, int l) const {
        QStringList t;
        // A sheet that does not exist gives an empty string, just like a blank line. Checks that a
        // text is absent would then pass for the wrong reason, which is why the tests of several
        // sheets assert the sheet count first.
        if (imp.Paginas().size() <= folha) return {};
        // The texts are joined in the order they were printed, not by column, so an exact
        // comparison also fixes the order of the print calls.
        for (const auto& c : imp.Paginas()[folha].chamadas)
            if (c.linha == l) t << QStringLiteral("%1:%2").arg(c.coluna).arg(c.texto);
        return t.join(QLatin1Char('|'));
    }
    std::size_t folhas() const { return imp.Paginas().size(); }
    // The calls of the job whose text holds `texto` (at `coluna`, when given).
    int conta(const QString& texto, int coluna = 0) const {
        int n = 0;
        // Each matching call adds 1, however often the text occurs in it. Column 0 stands for any
        // column.
        for (const auto& p : imp.Paginas())
            for (const auto& c : p.chamadas) n += c.texto.contains(texto) && (coluna == 0 || c.coluna == coluna);
        return n;
    }
    std::string estado(int seq) {
        return valor("SELECT situacao FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = " + std::to_string(seq));
    }

    platform::print::DotMatrixPrinter imp;
};

}  // namespace yorvelteste

using yorvelteste::Yorvel;
using yorvelteste::YorvelAvulsa;

// Twelve products and three services over two sheets: ten product rows and two services on the
// first, each block's carry below it, the form's own boxes struck out; on the second the header
// with its time, both brought-forward lines, the rest, and the real totals.
TEST_F(YorvelAvulsa, GabaritoDeDuasFolhas) {
    Yorvel y;
    y.produtos = 12;
    y.servicos = 3;
    y.corpo = "MERCADORIA TRANSPORTADA SOB REFRIGERACAO";
    cria(y);
    imprime({y.seq});
    // An ASSERT, since the checks that follow speak of the second sheet and mean nothing if the
    // note took another number of sheets.
    ASSERT_EQ(folhas(), 2u);
    // Compares the whole job with the stored dump; the checks below then name single positions,
    // which tell more than a difference in the dump when one of them moves.
    confereGabarito(QStringLiteral("yorvel.dump"), imp.Dump(), QStringLiteral("nota_avulsa"));
    // First sheet: rows 30 to 39, the carries on 40 and 56, the boxes masked, the number beside them.
    EXPECT_TRUE(linha(0, 39).contains(QStringLiteral("16:CORTE BOVINO RESFRIADO 10"))) << linha(0, 39).toStdString();
    EXPECT_EQ(linha(0, 40), QStringLiteral("28:A TRANSPORTAR....    10.914,75"));
    EXPECT_EQ(linha(0, 56), QStringLiteral("28:A TRANSPORTAR....    603,00|144:**********"));
    // The amounts on these lines are a running sum over the services, not the tax of each: 1.5% of
    // 301 gives 4.515, of 603 gives 9.045, and of 906 on the second sheet 13.59.
    EXPECT_TRUE(linha(0, 53).startsWith(QStringLiteral("8:Imposto de Renda Retido na Fonte 2% : 4,52")));
    EXPECT_TRUE(linha(0, 55).startsWith(QStringLiteral("8:Imposto de Renda Retido na Fonte 2% : 9,05")));
    EXPECT_TRUE(linha(0, 66).startsWith(QStringLiteral("23:**********|52:**********"))) << linha(0, 66).toStdString();
    EXPECT_TRUE(linha(0, 71).contains(QStringLiteral("93:*|"))) << linha(0, 71).toStdString();
    EXPECT_EQ(linha(0, 56 + 3), QStringLiteral("144:**********"));
    EXPECT_EQ(linha(0, 69), QStringLiteral("71:007710"));
    for (int l = 42; l <= 54; l += 2) EXPECT_FALSE(linha(0, l).contains(QStringLiteral("2:****"))) << l;
    // Second sheet.
    EXPECT_TRUE(linha(1, 12).contains(QStringLiteral("28:5.101"))) << linha(1, 12).toStdString();
    EXPECT_TRUE(linha(1, 19).contains(QStringLiteral("114:09:45:00"))) << linha(1, 19).toStdString();
    EXPECT_EQ(linha(1, 26), QStringLiteral("8:DE TRANSPORTE ..... 10.914,75"));
    EXPECT_TRUE(linha(1, 27).contains(QStringLiteral("16:CORTE BOVINO RESFRIADO 11")));
    EXPECT_EQ(linha(1, 52), QStringLiteral("2:DE TRANSPORTE ..... 603,00"));
    EXPECT_TRUE(linha(1, 53).contains(QStringLiteral("20:DESOSSA E EMBALAGEM 3")));
    EXPECT_TRUE(linha(1, 54).startsWith(QStringLiteral("8:Imposto de Renda Retido na Fonte 2% : 13,59")));
    EXPECT_EQ(linha(1, 56), QStringLiteral("144:       5,0"));
    EXPECT_EQ(linha(1, 59), QStringLiteral("144:     30,15"));
    EXPECT_EQ(linha(1, 62), QStringLiteral("144:    906,00"));
    EXPECT_EQ(conta(QStringLiteral("Imposto de Renda Retido")), 3);
    // The tax heading once on 78 above its row, beside the additional observations.
    EXPECT_EQ(conta(QStringLiteral("Nat. Op. Base Calc. ICMS")), 1);
    EXPECT_EQ(linha(1, 78), QStringLiteral("12:ENTREGAR NA DOCA 3|92:Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"));
    EXPECT_TRUE(linha(1, 79).startsWith(QStringLiteral("93:5101|97:    1.234,50"))) << linha(1, 79).toStdString();
    EXPECT_EQ(estado(y.seq), "I");
}

// One product and thirteen services: the last product waits for more than twelve services, so
// the first pass is forced and the run ends with every row printed. A second note: a 200-character
// service text that starts at the foot of a pass goes on after the break below the carry line, and
// its withholding line prints and adds once.
TEST_F(YorvelAvulsa, GabaritoDeServicos) {
    Yorvel y;
    y.produtos = 1;
    y.servicos = 13;
    // Switches the withholding lines off for both notes, so the single one counted below can come
    // just from the service changed by the UPDATE.
    y.irrf = "0";
    cria(y);
    Yorvel longo;
    longo.seq = 3831;
    longo.numero = 7711;
    longo.produtos = 0;
    longo.servicos = 5;
    longo.irrf = "0";
    longo.titulos = 0;
    cria(longo);
    // Key 383155 is the fifth and last service of note 3831. Its text has 14 characters and 186
    // times X, which wraps at 80 into pieces of 80, 80 and 40. The 10% is taken on its price of
    // 305 and gives 30.50.
    executaSql("UPDATE velmo_mat.item_nota_servico SET descricao = rpad('SERVICO LONGO ', 200, 'X'), irrf = 10"
               " WHERE sequencial_item_nota_servico = 383155");
    imprime({y.seq, longo.seq});
    confereGabarito(QStringLiteral("yorvel_servicos.dump"), imp.Dump(), QStringLiteral("nota_avulsa"));
    // The first note fills sheets 0 to 2 and the second sheets 3 and 4, which the indices below
    // rely on.
    ASSERT_EQ(folhas(), 5u);
    // Services 1 to 5 exist in both notes and are counted twice, 6 to 13 in the first alone. A row
    // lost or repeated at a sheet break changes its count.
    for (int s = 1; s <= 13; ++s) EXPECT_EQ(conta(QStringLiteral("%1,00").arg(300 + s), 125), s <= 5 ? 2 : 1) << s;
    EXPECT_EQ(conta(QStringLiteral("CORTE BOVINO RESFRIADO 1"), 16), 1);
    // The product after the first pass, on the second sheet's line 26: no total to bring forward.
    EXPECT_TRUE(linha(1, 26).contains(QStringLiteral("16:CORTE BOVINO RESFRIADO 1"))) << linha(1, 26).toStdString();
    // The long text: 80 characters on 56, the carry on 57, the rest on the next sheet.
    EXPECT_TRUE(linha(3, 56).contains(QStringLiteral("|20:SERVICO LONGO ") + QString(66, QLatin1Char('X')) + QLatin1Char('|')));
    // The sum of 301 to 305: the fifth service is already in the carry although its text goes on
    // overleaf, so its value must not be added a second time there.
    EXPECT_EQ(linha(3, 57), QStringLiteral("28:A TRANSPORTAR....    1.515,00"));
    EXPECT_EQ(linha(4, 53), QStringLiteral("20:") + QString(80, QLatin1Char('X')));
    EXPECT_EQ(linha(4, 54), QStringLiteral("20:") + QString(40, QLatin1Char('X')));
    EXPECT_EQ(linha(4, 55), QStringLiteral("8:Imposto de Renda Retido na Fonte 10% : 30,50"));
    EXPECT_EQ(conta(QStringLiteral("Imposto de Renda Retido")), 1);
    EXPECT_EQ(estado(y.seq), "I");
    EXPECT_EQ(estado(longo.seq), "I");
}

TEST_F(YorvelAvulsa, BlocosDaNota) {
    // Each row changes a default note in one or two fields and looks at one line of one sheet. The
    // small lambdas build the note in place. An empty text skips its check, so a row can test
    // presence, absence or both.
    const struct {
        const char* caso;
        Yorvel nota;
        std::size_t folha;
        int linha;
        const char* contem;     // "": any
        const char* naoContem;  // "": none
    } casos[] = {
        {"five instalments print four", [] { Yorvel y; y.titulos = 5; return y; }(), 0, 26, "139:              7710-4", "7710-5"},
        {"the fourth's value on 29", [] { Yorvel y; y.titulos = 5; return y; }(), 0, 29, "139:              316,15", ""},
        {"a 46-character description takes two lines and the reserve lets it print before 13 services",
         [] { Yorvel y; y.produtos = 1; y.servicos = 13; y.descricaoProduto = 46; return y; }(), 0, 31, "16:D", "|"},
        {"... its first line on 30", [] { Yorvel y; y.produtos = 1; y.servicos = 13; y.descricaoProduto = 46; return y; }(), 0, 30,
         "16:DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD"},
        {"no services: no ISS figures", [] { Yorvel y; y.servicos = 0; return y; }(), 0, 59, "", "144:"},
        {"no services: no ISS masks on a continued sheet", [] { Yorvel y; y.produtos = 12; y.servicos = 0; return y; }(), 0, 56, "",
         "144:"},
        {"... the tax boxes masked", [] { Yorvel y; y.produtos = 12; y.servicos = 0; return y; }(), 0, 68, "141:**********", ""},
        {"services: the ISS rate on 56", [] { Yorvel y; return y; }(), 0, 56, "144:       4,0", ""},
        {"CIF: freight 0,00", [] { Yorvel y; y.tipoFrete = "C"; return y; }(), 0, 68, "23:0,00|", "45,80"},
        {"CIF: 1 in the carrier block", [] { Yorvel y; y.tipoFrete = "C"; return y; }(), 0, 71, "93:1|", ""},
        {"paid by the recipient: the freight", [] { Yorvel y; return y; }(), 0, 68, "23:45,80|", ""},
        {"nine classifications print eight", [] { Yorvel y; y.produtos = 9; y.classificacoes = 9; return y; }(), 0, 86,
         "139:4608-02013008", "4609"},
        {"the first four on 85", [] { Yorvel y; y.produtos = 9; y.classificacoes = 9; return y; }(), 0, 85,
         "91:4601-02013001|107:4602-02013002|123:4603-02013003|139:4604-02013004", ""},
        {"no tax rows: no heading", [] { Yorvel y; y.tributacoes = 0; return y; }(), 0, 78, "12:ENTREGAR NA DOCA 3", "Nat. Op."},
    };
    // The first row gets key 3830 and so number 7710, which its expected text holds; a new row put
    // before it would break that check.
    int seq = 3830;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Yorvel y = c.nota;
        y.seq = seq++;
        cria(y);
        imprime({y.seq});
        const QString l = linha(c.folha, c.linha);
        if (*c.contem) EXPECT_TRUE(l.contains(QString::fromLatin1(c.contem))) << l.toStdString();
        if (*c.naoContem) EXPECT_FALSE(l.contains(QString::fromLatin1(c.naoContem))) << l.toStdString();
        executaSql("UPDATE velmo_mat.nota_saida SET origem = 'A' WHERE sequencial_nota_saida = " + std::to_string(y.seq));
    }
}

// A continued sheet: the brought-forward line on 26 and the rows from 27. With the product total
// 0 at the break there is none, the first row goes on 26 and the sheet's product lines still
// count, so the next row breaks again.
TEST_F(YorvelAvulsa, FolhaContinuada) {
    Yorvel y;
    y.produtos = 12;
    y.servicos = 0;
    cria(y);
    imprime({y.seq});
    ASSERT_EQ(folhas(), 2u);
    EXPECT_EQ(linha(0, 40), QStringLiteral("28:A TRANSPORTAR....    10.914,75"));
    EXPECT_EQ(linha(1, 26), QStringLiteral("8:DE TRANSPORTE ..... 10.914,75"));
    EXPECT_TRUE(linha(1, 27).contains(QStringLiteral("16:CORTE BOVINO RESFRIADO 11"))) << linha(1, 27).toStdString();
    EXPECT_TRUE(linha(1, 28).contains(QStringLiteral("16:CORTE BOVINO RESFRIADO 12"))) << linha(1, 28).toStdString();

    Yorvel zero;
    zero.seq = 3831;
    zero.produtos = 12;
    zero.servicos = 0;
    // Without values the carried total is 0, and neither the carry line nor the brought-forward
    // line is printed. The 12 products then need three sheets: ten rows, then one, then one.
    zero.valorProduto = "0";
    cria(zero);
    imprime({zero.seq});
    ASSERT_EQ(folhas(), 3u);
    EXPECT_EQ(conta(QStringLiteral("A TRANSPORTAR")) + conta(QStringLiteral("DE TRANSPORTE")), 0);
    for (std::size_t f : {1u, 2u}) {
        // The sheet index completes the product number: sheet 1 holds product 11 and sheet 2
        // product 12.
        EXPECT_TRUE(linha(f, 26).contains(QStringLiteral("16:CORTE BOVINO RESFRIADO 1%1").arg(f))) << linha(f, 26).toStdString();
        EXPECT_TRUE(linha(f, 27).isEmpty()) << linha(f, 27).toStdString();
    }
}

// Observation lines (the body text in two pieces, each ICMS-group text in three): 20 print below
// the products; 21 are refused before the note is drawn, and nothing is printed or written.
TEST_F(YorvelAvulsa, LimiteDeObservacoes) {
    // Two pieces of 133 characters, the width of an observation line. With it, six group texts of
    // 399 characters give 2 + 6 * 3 = 20 lines, just the limit; the seventh product brings three
    // more and goes over it.
    const std::string corpo(266, 'C');
    executaSql("UPDATE velmo_ven.produto SET codigo_grupo_icms = 4601;"
               "INSERT INTO velmo_mat.estado (uf, codigo_regiao_uf) VALUES ('PR', 1) ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = 1;"
               "INSERT INTO velmo_ven.item_grupo_icms (codigo_grupo_icms, sequencial_categoria_pedido, destino,"
               " codigo_situacao_tributaria, observacao)"
               " SELECT 4601, 209, 1, lpad(CAST(g * 10 AS text), 3, '0'), rpad('GRUPO ' || g, CASE WHEN g = 7 THEN 10 ELSE 399 END, 'G')"
               "   FROM generate_series(0, 7) g");
    for (int itens : {6, 7}) {
        SCOPED_TRACE(itens);
        Yorvel y;
        y.seq = 3830 + itens;
        y.produtos = itens;
        y.servicos = 0;
        y.corpo = corpo.c_str();
        cria(y);
        executaSql("UPDATE velmo_mat.item_nota_servico SET codigo_situacao_tributaria ="
                   " lpad(CAST((sequencial_item_nota_servico % 100 - 1) * 10 AS text), 3, '0') WHERE sequencial_nota_saida = " +
                   std::to_string(y.seq));
        bool abortou = false;
        try {
            // The message is expected just for seven products. The refusal leaves as EAbort, so
            // the flag and the situation read afterwards must agree.
            imprime({y.seq}, true, itens == 7);
        } catch (const rtl::EAbort&) {
            abortou = true;
        }
        EXPECT_EQ(abortou, itens == 7);
        if (itens == 6) {
            // Products on 30 to 35, the observations from 37 to 56.
            EXPECT_EQ(linha(0, 37), QStringLiteral("16:") + QString(133, QLatin1Char('C')));
            EXPECT_TRUE(linha(0, 56).startsWith(QStringLiteral("16:G"))) << linha(0, 56).toStdString();
            EXPECT_TRUE(linha(0, 57).isEmpty());
            EXPECT_EQ(estado(y.seq), "I");
        } else {
            // A refused note may leave no sheet at all or one with nothing on it; both count as
            // nothing printed.
            EXPECT_TRUE(imp.Paginas().empty() || imp.Paginas()[0].chamadas.empty());
            EXPECT_EQ(estado(y.seq), "G");
        }
        executaSql("UPDATE velmo_mat.nota_saida SET origem = 'A' WHERE sequencial_nota_saida = " + std::to_string(y.seq));
    }
}

// Two notes in one run: the second starts with zero totals and withheld sum.
TEST_F(YorvelAvulsa, SegundaNotaComecaDoZero) {
    for (int seq : {3830, 3831}) {
        Yorvel y;
        y.seq = seq;
        y.numero = seq + 4000;
        y.produtos = 12;
        y.servicos = 3;
        cria(y);
    }
    // Both notes go into one call on purpose, as totals kept from the first could show up in the
    // second only within the same run.
    imprime({3830, 3831});
    ASSERT_EQ(folhas(), 4u);
    // Each note takes two sheets, so 0 and 2 are their first sheets and f + 1 the ones with the
    // totals.
    for (std::size_t f : {0u, 2u}) {
        SCOPED_TRACE(f);
        EXPECT_EQ(linha(f, 40), QStringLiteral("28:A TRANSPORTAR....    10.914,75"));
        EXPECT_TRUE(linha(f, 53).startsWith(QStringLiteral("8:Imposto de Renda Retido na Fonte 2% : 4,52")));
        EXPECT_EQ(linha(f + 1, 62), QStringLiteral("144:    906,00"));
    }
    EXPECT_EQ(linha(2, 69), QStringLiteral("71:007831"));
    EXPECT_EQ(linha(2, 5), QStringLiteral("100:007831"));
}

// The print dialog not confirmed: no job and nothing written. A company-3 dispatcher that hands
// its arguments on gets one job and a normal return, then ends its own run.
TEST_F(YorvelAvulsa, DialogoEDespachante) {
    Yorvel y;
    cria(y);
    int trabalhos = 0;
    // Counts finished jobs through the printer's signal. A job ended by mistake after a cancelled
    // dialog would show here even if it had no sheets.
    QObject::connect(&imp, &platform::print::DotMatrixPrinter::trabalhoTerminado, [&](int) { ++trabalhos; });
    imprime({y.seq}, false);
    EXPECT_EQ(trabalhos, 0);
    EXPECT_EQ(estado(y.seq), "G");

    bool voltou = false;
    // Stands for a caller that hands the note on and then stops its own run. The flag is set
    // between the two steps: if the routine itself ended in an abort, EAbort would still arrive
    // but voltou would stay false.
    auto despachante = [&](QObject* dono, platform::print::DotMatrixPrinter* impressora) {
        printing::ImpressaoNotaAvulsaYorvel(dono, impressora);
        voltou = true;
        rtl::Abort();
    };
    // The selection and the dialogs are prepared by hand because imprime would call the routine
    // directly and not through the dispatcher.
    velmo::LimpaClausulaIn(0);
    velmo::InsereClausulaIn(0, (long long)y.seq);
    script.ExpectPrint(true);
    script.ExpectModal(QStringLiteral("PreviewImpressora"), [](platform::ui::Form& f) {
        static_cast<platform::print::PreviewImpressoraMatricial&>(f).B_Imprime->Press();
    });
    QObject dono;
    EXPECT_THROW(despachante(&dono, &imp), rtl::EAbort);
    EXPECT_TRUE(voltou);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(trabalhos, 1);
    EXPECT_EQ(folhas(), 1u);
    EXPECT_EQ(estado(y.seq), "I");
}

namespace yorvelteste {

using Rotina = void (*)(QObject*, platform::print::DotMatrixPrinter*);

// The one-page forms: the clerk confirms the printer's set-up; a refused note shows its message.
class UmaFolhaAvulsa : public YorvelAvulsa {
protected:
    // A note of company 4 with product lines only.
    static Yorvel nota(int seq) {
        // Company 4 keeps the note on the form under test, as a note of company 3 would go to
        // Yorvel's form and ask for other dialogs than those roda queues.
        Yorvel y;
        y.seq = seq;
        y.empresa = 4;
        y.servicos = 0;
        return y;
    }
    // Returns whether the run ended in the silent abort.
    bool roda(Rotina rotina, std::initializer_list<int> notas, bool recusa = false) {
        velmo::LimpaClausulaIn(0);
        for (int n : notas) velmo::InsereClausulaIn(0, (long long)n);
        // These forms ask for the printer's set-up and show no preview, so imprime, which queues
        // the print dialog and the preview, cannot be used for them.
        confirmaSetup(script);
        if (recusa)
            script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("A nota possui mais itens que o permitido!"), platform::ui::mbOK);
        QObject dono;
        bool abortou = false;
        // Just the silent abort is caught; another exception passes on and fails the test. The
        // dialogs are checked after the handler, so unlike in imprime they are checked for refused
        // notes too.
        try {
            rotina(&dono, &imp);
        } catch (const rtl::EAbort&) {
            abortou = true;
        }
        EXPECT_TRUE(script.Done());
        return abortou;
    }
};

}  // namespace yorvelteste

using yorvelteste::UmaFolhaAvulsa;

// One note on the three forms: Fimbrel has no "XX", no tax rows and no classifications.
TEST_F(UmaFolhaAvulsa, Gabaritos) {
    const struct {
        const char* gabarito;
        yorvelteste::Rotina rotina;
    } casos[] = {{"gantrelo.dump", &printing::ImpressaoNotaAvulsaGantrelo},
                 {"pelvorn.dump", &printing::ImpressaoNotaAvulsaPelvorn},
                 {"fimbrel.dump", &printing::ImpressaoNotaAvulsaFimbrel}};
    Yorvel y = nota(3840);
    y.produtos = 4;
    // Descriptions wrap at 45 characters, so 60 make a second line of 15 and the four products
    // take eight lines.
    y.descricaoProduto = 60;
    y.corpo = "MERCADORIA TRANSPORTADA SOB REFRIGERACAO";
    y.tributacoes = 2;
    cria(y);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.gabarito);
        // The run before left the note marked "I". Without the reset, the check at the end of the
        // loop would hold even if the next form marked nothing.
        executaSql("UPDATE velmo_mat.nota_saida SET situacao = 'G' WHERE sequencial_nota_saida = 3840");
        EXPECT_FALSE(roda(c.rotina, {y.seq}));
        ASSERT_EQ(folhas(), 1u);
        confereGabarito(QString::fromLatin1(c.gabarito), imp.Dump(), QStringLiteral("nota_avulsa"));
        EXPECT_EQ(estado(y.seq), "I");
    }
    // The printer still holds the last job, which is Fimbrel's because it stands last in the
    // table; another order would test the wrong form.
    EXPECT_EQ(conta(QStringLiteral("XX")), 0);
    EXPECT_EQ(conta(QStringLiteral("Nat. Op.")), 0);
    EXPECT_EQ(conta(QStringLiteral("4601-")), 0);
}

// 20 body lines print; a note of 21 is refused before its sheet, the note before it printed and
// marked. Additional observations never count; six tax rows print, a seventh is refused.
TEST_F(UmaFolhaAvulsa, VinteLinhasEAreas) {
    const struct {
        const char* caso;
        int produtos, tributacoes;
        const char* adicionais;
        bool cabe;
    } casos[] = {
        {"20 lines", 20, 1, "", true},
        {"21 lines", 21, 1, "", false},
        {"20 lines and six pieces of additional observations", 20, 1,
         "OBSERVACAO ADICIONAL QUE OCUPA AS SEIS LINHAS DA AREA DE DADOS ADICIONAIS DO FORMULARIO E AINDA SOBRA UM POUCO DE TEXTO "
         "PARA A SEXTA LINHA DA AREA DE DADOS ADICIONAIS QUE TERMINA AQUI SEM OCUPAR MAIS NADA ALEM DISSO TUDO E MAIS UM POUCO "
         "DE TEXTO AINDA PARA CHEGAR NA SEXTA LINHA DE SETENTA CARACTERES DA AREA DE DADOS ADICIONAIS AQUI ESTA",
         true},
        {"six tax rows", 3, 6, "", true},
        {"seven tax rows", 3, 7, "", false},
    };
    int seq = 3841;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Two notes a case. The first is small and must be printed and marked whatever happens to
        // the second, which shows that a refusal does not undo the sheets before it.
        Yorvel antes = nota(seq++), y = nota(seq++);
        y.produtos = c.produtos;
        y.tributacoes = c.tributacoes;
        y.adicionais = c.adicionais;
        y.classificacoes = 0;
        cria(antes);
        cria(y);
        // A case that does not fit has to end in the abort, and one that fits in a normal return.
        // The sheets follow from it: two when both notes print, one when the second is refused.
        EXPECT_EQ(roda(&printing::ImpressaoNotaAvulsaGantrelo, {antes.seq, y.seq}, !c.cabe), !c.cabe);
        EXPECT_EQ(folhas(), c.cabe ? 2u : 1u);
        EXPECT_EQ(estado(antes.seq), "I");
        EXPECT_EQ(estado(y.seq), c.cabe ? "I" : "G");
        if (c.cabe && c.produtos == 20) EXPECT_TRUE(linha(1, 54).startsWith(QStringLiteral("11:    120"))) << linha(1, 54).toStdString();
        // The sixth tax row carries operation 5106, because cria numbers the operations from 5101.
        if (c.cabe && c.tributacoes == 6) EXPECT_TRUE(linha(1, 84).startsWith(QStringLiteral("98:  5106"))) << linha(1, 84).toStdString();
        executaSql("UPDATE velmo_mat.nota_saida SET origem = 'A'");
    }
}

TEST_F(UmaFolhaAvulsa, BlocosDaNota) {
    // The width of one observation line, and a text that fills two and has 34 characters over,
    // which are lost.
    const std::string corpo133(133, 'C'), corpo300(300, 'C');
    const struct {
        const char* caso;
        yorvelteste::Rotina rotina;
        int produtos, descricao, titulos, classificacoes;
        std::string corpo, sql;
        int linha;
        std::string contem, naoContem;
    } casos[] = {
        {"a 46-character description takes two lines", &printing::ImpressaoNotaAvulsaGantrelo, 1, 46, 2, 1, "", "", 36, "20:D", "|"},
        {"a 200-character one four, its last 20 lost", &printing::ImpressaoNotaAvulsaGantrelo, 1, 200, 2, 1, "", "", 38,
         "20:" + std::string(45, 'D'), ""},
        {"... and nothing on a fifth", &printing::ImpressaoNotaAvulsaGantrelo, 1, 200, 2, 1, "", "", 39, "", "20:"},
        {"a body observation of 133 takes one line", &printing::ImpressaoNotaAvulsaGantrelo, 1, 0, 2, 1, corpo133, "", 37, "", "20:"},
        {"... of 300 two, its rest lost", &printing::ImpressaoNotaAvulsaGantrelo, 1, 0, 2, 1, corpo300, "", 37,
         "20:" + std::string(133, 'C'), ""},
        {"... nothing on a third", &printing::ImpressaoNotaAvulsaGantrelo, 1, 0, 2, 1, corpo300, "", 38, "", "20:"},
        {"five titles print four, as the mark numbers them", &printing::ImpressaoNotaAvulsaGantrelo, 1, 0, 5, 1, "", "", 26,
         "139:              7727-4", "-5"},
        {"Pelvorn's titles on 23", &printing::ImpressaoNotaAvulsaPelvorn, 1, 0, 5, 1, "", "", 25, "59:          31/01/2027", ""},
        {"Fimbrel's on 27", &printing::ImpressaoNotaAvulsaFimbrel, 1, 0, 5, 1, "", "", 30, "59:              316,15", ""},
        {"nine classifications print eight", &printing::ImpressaoNotaAvulsaGantrelo, 9, 0, 2, 9, "", "", 86, "139:4608-02013008", "4609"},
        {"a product without classification: \"-\"", &printing::ImpressaoNotaAvulsaGantrelo, 2, 0, 2, 1, "", "", 85,
         "91:4601-02013001|107:-", ""},
        {"no carrier: O PROPRIO", &printing::ImpressaoNotaAvulsaGantrelo, 1, 0, 2, 1, "",
         "UPDATE velmo_mat.nota_saida SET sequencial_transportadora = NULL", 68, "12:O PROPRIO", ""},
        {"Fimbrel without carrier: a blank", &printing::ImpressaoNotaAvulsaFimbrel, 1, 0, 2, 1, "",
         "UPDATE velmo_mat.nota_saida SET sequencial_transportadora = NULL", 67, "12: |", "PROPRIO"},
        {"CIF: 1 and 0,00, no freight line", &printing::ImpressaoNotaAvulsaGantrelo, 1, 0, 2, 1, "",
         "UPDATE velmo_mat.nota_saida SET tipo_frete = 'C'", 68, "99:1|", ""},
        {"... freight 0,00", &printing::ImpressaoNotaAvulsaGantrelo, 1, 0, 2, 1, "", "UPDATE velmo_mat.nota_saida SET tipo_frete = 'C'",
         64, "23:0,00|", "45,80"},
        {"ICMS 0: Gantrelo prints its base", &printing::ImpressaoNotaAvulsaGantrelo, 1, 0, 2, 1, "",
         "UPDATE velmo_fis.tributacao_saida SET imposto_debitado = 0", 61, "23:1.234,50", ""},
        {"Fimbrel prints 0,00", &printing::ImpressaoNotaAvulsaFimbrel, 1, 0, 2, 1, "",
         "UPDATE velmo_fis.tributacao_saida SET imposto_debitado = 0", 60, "23:0,00|", "23:1.234"},
        {"Pelvorn's number", &printing::ImpressaoNotaAvulsaPelvorn, 1, 0, 2, 1, "", "", 1, "127:", ""},
        {"Fimbrel's twentieth body line on 53", &printing::ImpressaoNotaAvulsaFimbrel, 20, 0, 2, 1, "", "", 53, "11:    120|", ""},
        {"... nothing below it", &printing::ImpressaoNotaAvulsaFimbrel, 20, 0, 2, 1, "", "", 54, "", ":"},
    };
    // The keys follow the order of the table. The case with 7727 in its text is the seventh, with
    // key 3847, and 3847 + 3880 = 7727, so rows may be added after it but not before.
    int seq = 3841;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Yorvel y = nota(seq++);
        y.produtos = c.produtos;
        y.descricaoProduto = c.descricao;
        y.titulos = c.titulos;
        y.classificacoes = c.classificacoes;
        y.corpo = c.corpo.c_str();
        cria(y);
        // The statement in the table ends without a WHERE, and this adds one for the case's own
        // note. It runs after cria, as there is no row to change before, and ahead of the print.
        if (!c.sql.empty()) executaSql(c.sql + " WHERE sequencial_nota_saida = " + std::to_string(y.seq));
        EXPECT_FALSE(roda(c.rotina, {y.seq}));
        const QString l = linha(0, c.linha);
        if (!c.contem.empty()) EXPECT_TRUE(l.contains(QString::fromStdString(c.contem))) << l.toStdString();
        if (!c.naoContem.empty()) EXPECT_FALSE(l.contains(QString::fromStdString(c.naoContem))) << l.toStdString();
        executaSql("UPDATE velmo_mat.nota_saida SET origem = 'A' WHERE sequencial_nota_saida = " + std::to_string(y.seq));
    }
}

// Companies 3 and 4 in one selection, on each form: company 3's note on Yorvel's form after its
// own dialog, in the preview, company 4's here; both marked, a normal return.
TEST_F(UmaFolhaAvulsa, EmpresaTresNoFormularioYorvel) {
    const yorvelteste::Rotina rotinas[] = {&printing::ImpressaoNotaAvulsaGantrelo, &printing::ImpressaoNotaAvulsaPelvorn,
                                           &printing::ImpressaoNotaAvulsaFimbrel};
    // Keeps the default company 3 and its two services, so this note has to leave the one-page
    // form for Yorvel's.
    Yorvel tres;
    tres.seq = 3841;
    cria(tres);
    Yorvel quatro = nota(3842);
    cria(quatro);
    int trabalhos = 0;
    QObject::connect(&imp, &platform::print::DotMatrixPrinter::trabalhoTerminado, [&](int) { ++trabalhos; });
    for (yorvelteste::Rotina r : rotinas) {
        // Puts both notes back before each form, so that the marks read at the end come from this
        // turn and not from the one before.
        executaSql("UPDATE velmo_mat.nota_saida SET situacao = 'G'");
        trabalhos = 0;
        velmo::LimpaClausulaIn(0);
        velmo::InsereClausulaIn(0, 3841LL);
        velmo::InsereClausulaIn(0, 3842LL);
        // The order matters: first the print dialog and preview of Yorvel's form for company 3,
        // then the set-up of the form under test for company 4.
        script.ExpectPrint(true);
        script.ExpectModal(QStringLiteral("PreviewImpressora"), [](platform::ui::Form& f) {
            static_cast<platform::print::PreviewImpressoraMatricial&>(f).B_Imprime->Press();
        });
        confirmaSetup(script);
        QObject dono;
        r(&dono, &imp);
        EXPECT_TRUE(script.Done());
        // One job on Yorvel's form and one on the form under test. The printer keeps the sheets of
        // the last, so the number looked for below is 3842 + 3880 = 7722.
        EXPECT_EQ(trabalhos, 2);
        // The last job is this form's, with company 4's note.
        EXPECT_EQ(folhas(), 1u);
        EXPECT_EQ(conta(QStringLiteral("007722")), 1);
        EXPECT_EQ(estado(3841), "I");
        EXPECT_EQ(estado(3842), "I");
    }
}
