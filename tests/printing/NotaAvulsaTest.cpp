// The stand-alone invoice engine with the Dromesk Drelvan and Meskor layouts and Quelmar's, run
// through the export table on a printer writing to a file: the golden pages, the blocks' cases,
// the capacity counted before drawing, and the closing of each note with its titles renumbered.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QObject>
#include <QSettings>

#include <atomic>
#include <chrono>
#include <thread>

#include "NotaSaidaTeste.h"
#include "fixtures/FakeCups.h"
#include "fixtures/TestDb.h"
#include "frame/U_Impressao.h"
#include "frame/U_VELMO.h"
#include "library/U_Impressao_Tabela.h"
#include "platform/db/Database.h"
#include "platform/print/DotMatrixDialogs.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "printing/standalone/MotorNotaAvulsa.h"
#include "printing/standalone/U_ImpressaoNotaAvulsa.h"

using namespace notateste;

namespace {

// Picks a macro by pasting the row's document type onto NA_LINHA_, so the shared print table is
// filtered at compile time. The row's `forma` is dropped here, because the one type that yields an
// entry has a fixed argument form. A document type new to the table needs its own NA_LINHA_ macro
// below, or this does not compile.
#define NA_LINHA(nome, forma, tipo, rotina) NA_LINHA_##tipo(nome, rotina)
// Turns a stand-alone note's row into one registration entry under the export's name as text. The
// unary plus makes the captureless lambda a plain function pointer, which is then cast to the
// table's common `void (*)()`. Such a pointer may only be called after casting it back to the
// two-pointer signature, and FormaArgumentos::B is the record of that signature. The trailing
// comma belongs to the entry.
#define NA_LINHA_NotaAvulsa(nome, rotina)                                                                       \
    velmo::RotinaImpressao{#nome, velmo::FormaArgumentos::B,                                                   \
                           reinterpret_cast<void (*)()>(+[](void* a, void* b) { velmo::impressao::chamaB(&rotina, a, b); }), \
                           velmo::TipoDocumento::NotaAvulsa},
// Rows of the other document types expand to nothing, not even a comma, so the array below holds
// stand-alone notes and stays a valid initializer list.
#define NA_LINHA_NotaSaida(nome, rotina)
#define NA_LINHA_NotaDevolucao(nome, rotina)
#define NA_LINHA_NotaSaidaAvulsaServico(nome, rotina)
#define NA_LINHA_Duplicata(nome, rotina)
#define NA_LINHA_Boleto(nome, rotina)
#define NA_LINHA_CertificadoSanitario(nome, rotina)
#define NA_LINHA_GuiaTransito(nome, rotina)
#define NA_LINHA_FreteCTRC(nome, rotina)
// Rows without a routine vanish as well, so their names are not registered from here.
#define NA_SEM_ROTINA(nome, forma, tipo)
// The array length comes from the table itself, and SetUp registers it with std::size. A
// stand-alone note row added to the table is therefore registered without a change here.
const velmo::RotinaImpressao kNaRotinas[] = {VELMO_TABELA_IMPRESSAO(NA_LINHA, NA_SEM_ROTINA)};

// The names ExecutaImpressao looks up, so they must match the table's names character by
// character. Some tests compare these pointers with == to tell the layouts apart. That holds
// because their case tables store these very pointers, and it would fail with a second literal of
// the same text.
const char kAvulsaDrelvan[] = "ex_impressao_nota_avulsa_dromesk_drelvan";
const char kAvulsaMeskor[] = "ex_impressao_nota_avulsa_dromesk_meskor";
const char kAvulsaQuelmar[] = "ex_ImpressaoNotaAvulsaQuelmar";

// A hand-made note; keys from 4900 up.
struct Avulsa {
    // The other keys derive from this one: titles and items take seq * 100 + n, tax rows seq * 10
    // + n. Note 4901 has items 490101, 490102 and so on, and tax rows 49011 and up. With ten tax
    // rows or more the keys would run into those of the next note, and with a hundred items or
    // titles theirs would too.
    int seq = 4901;
    int numero = 4567;
    int empresa = 1;
    int cliente = 4601;
    // "M" notes are printed. A note with "A" is passed over even when it is selected, as
    // FechamentoRenumeraTitulosUmaVez shows, and the tests set it on notes they have finished
    // with.
    const char* origem = "M";
    // "G" is a note not yet printed and "I" a printed one. Closing moves "G" to "I", while a note
    // that starts as "I" prints again without any write.
    const char* situacao = "G";
    // Item n uses product 100 + n and is worth n times 198.45, so the carried totals in the tests
    // are 198.45 times 1 + 2 + ... + n.
    int itens = 3;
    int titulos = 2;
    // Closing replaces what stands before the first "-" with the note's number: "123-1" of note
    // 4567 becomes "4567-1", and "1-2345678901234-2" becomes "4567-2345678901234-2". The text
    // fields of this struct are bare pointers that own nothing, so a std::string behind one must
    // outlive the note.
    const char* numeroTitulo = "123-%1";  // %1: the title's order
    // "C" makes the layouts that have a freight line print the CIF sentence, which takes a body
    // line. "D" leaves that line out but keeps the freight value in its cell.
    const char* tipoFrete = "C";
    double frete = 45.8;
    const char* unidade = "KG";
    // Any other value gives that many letters "D", so a test can find the wrapped pieces of a
    // description by column and letter.
    int tamanhoDescricao = 0;  // 0: the product's description
    // An empty text here or in `adicionais` is stored as NULL, through NULLIF in the insert.
    const char* corpo = "";
    const char* adicionais = "ENTREGAR NA DOCA 3 DO CENTRO DE DISTRIBUICAO";
    // Products 101 up to 100 + this count get a classification. It reaches the note through its
    // items, so a test that wants nine classifications also asks for nine items.
    int classificacoes = 3;
    int tributacoes = 1;  // ICMS rows
    // Kept as text so that a long amount such as 777777777777.77 reaches the database exactly,
    // without passing through a double.
    const char* valorTotal = "1280.75";
};

class NotaAvulsa : public NotaSaidaTeste {
protected:
    // The base fixture comes first, since the statements below change rows and tables it has
    // prepared. The routines are registered again for each test, before anything is printed by
    // export name.
    void SetUp() override {
        NotaSaidaTeste::SetUp();
        velmo::RegistraRotinasImpressao(kNaRotinas, std::size(kNaRotinas));
        // Companies 1 and 2 get a SIF because the producer line is left out without one. The nine
        // classifications 4601 to 4609 carry the codes 02013001 to 02013009, which is why the
        // eighth prints as "4608-02013008".
        executaSql("UPDATE velmo_fis.empresa SET sif = '4411' WHERE codigo_empresa IN (1, 2);"
                   "INSERT INTO velmo_fis.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm)"
                   " SELECT 4600 + g, '0201300' || g FROM generate_series(1, 9) g;");
        imp.MostrarProgresso = false;
    }

    // Builds the note, its items, tax rows and titles as one batch of SQL and runs it at the end.
    // The struct's texts go between quotes as they are, so they must not hold an apostrophe. They
    // must not hold a "%" followed by a digit either, because a later arg() would take it for a
    // placeholder.
    void criaAvulsa(const Avulsa& a) {
        const QString s = QString::number(a.seq);
        // Both branches are SQL expressions, not plain values. The first is a quoted constant
        // equal for every item; the second joins the item's order, so item 14 is "CORTE BOVINO
        // RESFRIADO 14".
        const QString descricao = a.tamanhoDescricao ? QStringLiteral("'%1'").arg(QString(a.tamanhoDescricao, QLatin1Char('D')))
                                                     : QStringLiteral("'CORTE BOVINO RESFRIADO ' || g");
        // Two arg() calls are needed for eleven values: the first fills %1 to %9 together, the
        // second %10 and %11. In "%1 % 1000" the second percent sign is followed by a blank, so Qt
        // leaves it as the SQL remainder. The remainder becomes the series: note 4901 has series
        // "901", so notes sharing the number 4567 still differ in it.
        QString sql = QStringLiteral(
                          "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente,"
                          " sequencial_transportadora, sequencial_categoria_pedido, especie, serie, data_saida, data_emissao,"
                          " situacao, origem, tipo_frete, valor_frete, total_produtos, valor_total, despesas_acessorias,"
                          " quantidade_volumes, especie_volumes, peso_bruto, peso_liquido, observacoes_corpo,"
                          " observacoes_adicionais, placa_veiculo) VALUES"
                          " (%1, %2, %3, %4, 4601, 209, 'NF', CAST(%1 % 1000 AS text), TIMESTAMP '2026-12-15 08:30', TIMESTAMP '2026-12-15 08:00',"
                          " '%5', '%6', '%7', %8, 1234.5, %11, 12.25, 15, 'CAIXA', 520.5, 498.25, NULLIF('%9', ''),"
                          " NULLIF('%10', ''), 'ABC1D23');")
                          .arg(s, QString::number(a.numero), QString::number(a.empresa), QString::number(a.cliente),
                               QString::fromLatin1(a.situacao), QString::fromLatin1(a.origem), QString::fromLatin1(a.tipoFrete),
                               QString::number(a.frete, 'f', 2), QString::fromLatin1(a.corpo))
                          .arg(QString::fromLatin1(a.adicionais), QString::fromLatin1(a.valorTotal));
        // Item g weighs 10.5 * g at 18.9, hence 198.45 * g. Tax row k has CFOP 5100 + k and 12% of
        // 1234.50, which is 148.14. The product update has no WHERE: products above the count get
        // NULL, so the last note created decides the classifications of notes created earlier too.
        sql += QStringLiteral(
                   "INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,"
                   " descricao, unidade, quantidade, peso, valor_unitario, valor_total, aliquota_icms,"
                   " codigo_situacao_tributaria, codigo_natureza_operacao)"
                   " SELECT %1 * 100 + g, %1, 100 + g, %2, '%3', 2, 10.5 * g, 18.9, 198.45 * g, 12, '000', 5101"
                   "   FROM generate_series(1, %4) g;"
                   "UPDATE velmo_ven.produto SET codigo_classificacao_fiscal = CASE WHEN codigo_produto - 100 <= %5"
                   " THEN 4600 + codigo_produto - 100 END;"
                   "INSERT INTO velmo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto,"
                   " tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacao)"
                   " SELECT %1 * 10 + k, %1, 1, 1, 5100 + k, 1234.5, 12, 148.14, 'ICMS NORMAL' FROM generate_series(1, %6) k;")
                   .arg(s, descricao, QString::fromLatin1(a.unidade), QString::number(a.itens), QString::number(a.classificacoes),
                        QString::number(a.tributacoes));
        // Title t falls due 30 * t days after 2027-01-01: 31/01, 02/03 and 01/04/2027 for the
        // first three. The order goes into the title's number before the whole statement is filled
        // in. Each title is inserted ahead of the row that links it to the note.
        for (int t = 1; t <= a.titulos; ++t)
            sql += QStringLiteral(
                       "INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, titulo_adiantamento,"
                       " codigo_empresa_local, data_vencimento, valor) VALUES (%1 * 100 + %2, '%3', 0, %4,"
                       " DATE '2027-01-01' + 30 * %2, 426.92);"
                       "INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)"
                       " VALUES (%1 * 100 + %2, %1);")
                       .arg(s, QString::number(t), QString::fromLatin1(a.numeroTitulo).arg(t), QString::number(a.empresa));
        executaSql(sql.toStdString());
    }

    // Prints the notes through the export table, as the program does. The answers are queued first
    // because the call below runs the dialogs to their end before it returns. The printer set-up
    // comes first and the refusal message after it, in the order they are asked. An EAbort passes
    // through to the caller, and checking script.Done() is the caller's task too.
    void imprime(const char* exportacao, std::initializer_list<int> notas, bool recusa = false) {
        // The selection is shared state outside the fixture. Without clearing slot 0, the notes of
        // an earlier call in the same test would be printed again.
        velmo::LimpaClausulaIn(0);
        for (int n : notas) velmo::InsereClausulaIn(0, (long long)n);
        confirmaSetup(script);
        if (recusa)
            script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("A nota possui mais itens que o permitido!"),
                          platform::ui::mbOK);
        QObject dono;
        velmo::ExecutaImpressao(velmo::TipoDocumento::NotaAvulsa, QString::fromLatin1(exportacao), &dono, &imp);
    }
    // Prints a note that fits, or sees it refused before its sheet with the message and the
    // silent abort.
    void imprimeOuRecusa(const char* exportacao, int seq, bool cabe) {
        // Sums up the rule of a refusal for a single note: the message is shown, rtl::EAbort
        // leaves the call, and no page exists afterwards. A note that fits must give exactly one
        // page, so this does not suit notes that continue on a second sheet.
        bool abortou = false;
        try {
            imprime(exportacao, {seq}, !cabe);
        } catch (const rtl::EAbort&) {
            abortou = true;
        }
        EXPECT_EQ(abortou, !cabe);
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(imp.Paginas().size(), cabe ? 1u : 0u);
    }
    // Gives state, number and titles in one text, such as "I/4567/4567-1,4567-2", so one
    // comparison covers all that closing writes on the note. The titles follow their keys, which
    // is the order of creation. COALESCE keeps the text when a note has no titles; a NULL there
    // would make the whole concatenation NULL.
    std::string estado(int seq) {
        return valor("SELECT situacao || '/' || nota_saida || '/' || COALESCE((SELECT string_agg(t.numero_titulo, ',' ORDER BY"
                     " t.sequencial_titulo_receber) FROM velmo_fin.relacionamento_titulo_receber r JOIN velmo_fin.titulo_receber t"
                     " ON t.sequencial_titulo_receber = r.sequencial_titulo_receber WHERE r.sequencial_nota_saida = n.sequencial_nota_saida), '')"
                     " FROM velmo_mat.nota_saida n WHERE sequencial_nota_saida = " + std::to_string(seq));
    }
    // The last note number stored for the company, as text. A company without a row gives an empty
    // string, which tests use to show that nothing was written.
    std::string sequencia(int empresa) {
        return valor("SELECT CAST(sequencia_nota AS text) FROM velmo_mat.nota_saida_sequencia WHERE codigo_empresa = " +
                     std::to_string(empresa));
    }
    // Every text printed on a line of the first page, joined by "|".
    QString linha(int l) const {
        QStringList t;
        if (imp.Paginas().empty()) return {};
        for (const auto& c : imp.Paginas()[0].chamadas)
            if (c.linha == l) t << QStringLiteral("%1:%2").arg(c.coluna).arg(c.texto);
        return t.join(QLatin1Char('|'));
    }
    // The same on a sheet of the last job (from 0).
    QString linhaNa(std::size_t folha, int l) const {
        QStringList t;
        if (imp.Paginas().size() <= folha) return {};
        for (const auto& c : imp.Paginas()[folha].chamadas)
            if (c.linha == l) t << QStringLiteral("%1:%2").arg(c.coluna).arg(c.texto);
        return t.join(QLatin1Char('|'));
    }
    // A printed line holds a text ("": any) and not another ("": none).
    static void confereLinha(const QString& l, const char* contem, const char* naoContem) {
        if (*contem) EXPECT_TRUE(l.contains(QString::fromLatin1(contem))) << l.toStdString();
        if (*naoContem) EXPECT_FALSE(l.contains(QString::fromLatin1(naoContem))) << l.toStdString();
    }
    // The Dromesk firm's companies: 4 and 5 have forms of their own, 2 and 6 print a fixed
    // producer name, 15 none, 7 has no SIF.
    void empresasDromesk() {
        executaSql("INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, sif) VALUES"
                   " (4, 'Frigorifico Quatro', 'FRIG', '0404'), (5, 'Frigorifico Cinco', 'FRIG', '0505'),"
                   " (6, 'Frigorifico Seis', 'FRIG', '0606'), (7, 'Frigorifico Sete', 'FRIG', NULL),"
                   " (9, 'Frigorifico Nove', 'FRIG', '0909'), (15, 'Frigorifico Quinze', 'FRIG', '1515')"
                   " ON CONFLICT (codigo_empresa) DO UPDATE SET razao_social = EXCLUDED.razao_social, sif = EXCLUDED.sif");
    }
    // Looks for a recorded overprint on the first page of the last job. It needs at least one
    // page, since at(0) throws on an empty list.
    bool sobreposto() const {
        for (const auto& o : imp.Paginas().at(0).ocorrencias)
            if (o.tipo == platform::print::Ocorrencia::Sobreposto) return true;
        return false;
    }

    // Lives as long as the fixture, so pages, dump and job state can be read after the call that
    // printed them. The pages are those of the last job; a run with several jobs has to collect
    // the earlier ones when each job ends.
    platform::print::DotMatrixPrinter imp;
};

}  // namespace

// The same ordinary note goes through three layouts, and each must give its stored page, cut no
// text at the right edge, and close the note in the same way.
TEST_F(NotaAvulsa, CadaLeiauteImprimeOGabaritoDaNotaComum) {
    const struct {
        const char* exportacao;
        const char* gabarito;
    } casos[] = {{kAvulsaDrelvan, "drelvan.dump"}, {kAvulsaMeskor, "meskor.dump"}, {kAvulsaQuelmar, "quelmar.dump"}};
    int seq = 4901;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.exportacao);
        Avulsa a;
        a.seq = seq++;
        criaAvulsa(a);
        imprime(c.exportacao, {a.seq});
        ASSERT_EQ(imp.Paginas().size(), 1u);
        EXPECT_FALSE(imp.Dump().contains(QStringLiteral("CortadoLargura")));
        confereGabarito(QString::fromLatin1(c.gabarito), imp.Dump(), QStringLiteral("nota_avulsa"));
        EXPECT_EQ(estado(a.seq), "I/4567/4567-1,4567-2");
        EXPECT_EQ(sequencia(1), "4567");
        // Removes the sequence row, so the next layout also starts without one and has to create
        // it. Otherwise the check for 4567 would pass on the value left by the layout before.
        executaSql("DELETE FROM velmo_mat.nota_saida_sequencia");
    }
}

TEST_F(NotaAvulsa, BlocosDaNota) {
    const struct {
        const char* caso;
        const char* exportacao;
        Avulsa nota;
        int linha;
        const char* contem;     // a text the line holds ("" : any)
        const char* naoContem;  // a text it does not hold
    } casos[] = {
        {"6 titles print 5, the fifth at 19/79", kAvulsaDrelvan, [] { Avulsa a; a.titulos = 6; return a; }(), 19, "79:4567-5", "4567-6"},
        {"Meskor prints 4", kAvulsaMeskor, [] { Avulsa a; a.titulos = 6; return a; }(), 19, "", "4567-5"},
        {"Quelmar: the instalments flow", kAvulsaQuelmar,
         [] { Avulsa a; a.titulos = 4; a.numeroTitulo = "1-2345678901234-%1"; return a; }(), 18, "51:4567-2345678901234-2", ""},
        {"Quelmar: a fourth of 40 characters wraps", kAvulsaQuelmar,
         [] { Avulsa a; a.titulos = 4; a.numeroTitulo = "1-2345678901234-%1"; return a; }(), 19, "1:4567-2345678901234-4", ""},
        {"unit 0: quantity and price 0", kAvulsaDrelvan, [] { Avulsa a; a.unidade = "0"; a.itens = 1; return a; }(), 22, "    000", ""},
        {"unit 0: price 0", kAvulsaDrelvan, [] { Avulsa a; a.unidade = "0"; a.itens = 1; return a; }(), 22, "      0,0000", ""},
        {"a 50-character description takes one line", kAvulsaDrelvan,
         [] { Avulsa a; a.itens = 1; a.tamanhoDescricao = 50; a.tipoFrete = "D"; a.frete = 0; a.corpo = ""; return a; }(), 23, "", "16:D"},
        {"a 51-character description takes two", kAvulsaDrelvan, [] { Avulsa a; a.itens = 1; a.tamanhoDescricao = 51; return a; }(), 23,
         "16:D", ""},
        {"a 201-character description takes four", kAvulsaDrelvan, [] { Avulsa a; a.itens = 1; a.tamanhoDescricao = 201; return a; }(), 25,
         "16:DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD", ""},
        {"CIF with freight 0: no line", kAvulsaDrelvan, [] { Avulsa a; a.frete = 0; a.itens = 1; return a; }(), 24, "", "CLAUSULA CIF"},
        {"CIF with freight 0: 0,00", kAvulsaDrelvan, [] { Avulsa a; a.frete = 0; return a; }(), 45, "21:0,00", ""},
        {"CIF with freight: the line", kAvulsaDrelvan, [] { Avulsa a; a.itens = 1; return a; }(), 24,
         "16:VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 45,80", ""},
        {"type 2: the value", kAvulsaDrelvan, [] { Avulsa a; a.tipoFrete = "D"; return a; }(), 45, "21:45,80", ""},
        {"type 2: no line", kAvulsaDrelvan, [] { Avulsa a; a.tipoFrete = "D"; a.itens = 1; return a; }(), 24, "", "CLAUSULA"},
        {"abroad: the document", kAvulsaDrelvan, [] { Avulsa a; a.cliente = 4603; return a; }(), 11, "92:00.000.000/0000-00", ""},
        {"abroad: exempt", kAvulsaDrelvan, [] { Avulsa a; a.cliente = 4603; return a; }(), 15, "92:ISENTO", ""},
        {"9 classifications print 8", kAvulsaDrelvan, [] { Avulsa a; a.itens = 9; a.classificacoes = 9; a.adicionais = ""; return a; }(), 63,
         "102:4608-02013008", "4609"},
        {"company 2: the producer of the setting", kAvulsaDrelvan, [] { Avulsa a; a.empresa = 2; return a; }(), 55,
         "5:MERCADORIA PRODUZIDA POR PRODUTOR CONFIGURADO SI", ""},
    };
    // Supplies the producer name used by the company 2 case, the last row of the table. It has to
    // be stored before that note is printed.
    QSettings().setValue(QStringLiteral("ImpressaoNotaAvulsa/DromeskDrelvan/Produtor2"), QStringLiteral("PRODUTOR CONFIGURADO"));
    int seq = 4901;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Works on a copy because the table is const. The row's key is replaced by a fresh one, so
        // that no two cases share rows in the database.
        Avulsa a = c.nota;
        a.seq = seq++;
        criaAvulsa(a);
        imprime(c.exportacao, {a.seq});
        confereLinha(linha(c.linha), c.contem, c.naoContem);
        // From here on this is a note the layouts pass over, so the cases that follow do not meet
        // it as an open one.
        executaSql("UPDATE velmo_mat.nota_saida SET origem = 'A' WHERE sequencial_nota_saida = " + std::to_string(a.seq));
    }

    // Without a SIF: no producer line, the additional observations from 55.
    executaSql("UPDATE velmo_fis.empresa SET sif = NULL WHERE codigo_empresa = 1");
    Avulsa a;
    a.seq = 4990;
    criaAvulsa(a);
    imprime(kAvulsaDrelvan, {4990});
    EXPECT_EQ(linha(55), "5:ENTREGAR NA DOCA 3 DO CENTRO DE DISTRIBUICAO|54:   5101|63:    1.234,50|76:ICMS NORMAL           |"
                         "95:      148,14|111:12,00");
    EXPECT_FALSE(imp.Dump().contains(QStringLiteral("MERCADORIA PRODUZIDA")));
}

TEST_F(NotaAvulsa, QuelmarRecusaTitulosQueInvademOCorpo) {
    Avulsa a;
    a.titulos = 13;
    a.numeroTitulo = "1-2345678901234-%1";
    criaAvulsa(a);
    EXPECT_THROW(imprime(kAvulsaQuelmar, {4901}, true), rtl::EAbort);
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(imp.Paginas().empty());
    // Nothing written: the titles keep their numbers.
    EXPECT_EQ(estado(4901).substr(0, 7), "G/4567/");
    // In the text of estado() the note's own number is followed by "/", so "4567-" can only come
    // from a renumbered title. The long title numbers do not contain it either, as there 4567 is
    // followed by 8.
    EXPECT_EQ(estado(4901).find("4567-"), std::string::npos);
}

// The capacity is found by counting lines first, so a note too long never leaves half a page. Here
// `imprime` is the expected outcome, and the stored state must agree with it: "I" after printing,
// "G" after a refusal.
TEST_F(NotaAvulsa, CapacidadeContadaAntesDeDesenhar) {
    const struct {
        const char* exportacao;
        int itens;
        bool imprime;
    } casos[] = {
        // The CIF line counts one: 19 items and it make 20.
        {kAvulsaDrelvan, 19, true}, {kAvulsaDrelvan, 20, false}, {kAvulsaMeskor, 19, true}, {kAvulsaQuelmar, 12, true}, {kAvulsaQuelmar, 13, false},
    };
    int seq = 4901;
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.exportacao << " " << c.itens);
        Avulsa a;
        a.seq = seq++;
        a.itens = c.itens;
        a.adicionais = "";
        criaAvulsa(a);
        imprimeOuRecusa(c.exportacao, a.seq, c.imprime);
        EXPECT_EQ(estado(a.seq).substr(0, 1), c.imprime ? "I" : "G");
        if (c.exportacao == kAvulsaMeskor) {
            // 19 items on 21 to 39 and the CIF line on 40, over the tax lines.
            EXPECT_TRUE(linha(39).startsWith(QStringLiteral("6:")));
            EXPECT_TRUE(linha(40).startsWith(QStringLiteral("16:VENDA SOB. CLAUSULA CIF")));
            EXPECT_TRUE(sobreposto());
        }
        executaSql("UPDATE velmo_mat.nota_saida SET origem = 'A' WHERE sequencial_nota_saida = " + std::to_string(a.seq));
    }

    // A run of three: the first is sent and closed, the second draws nothing, the third is not read.
    Avulsa um;
    // The three notes use numbers of their own, so the dump and the stored titles show which one
    // was printed.
    um.seq = 4911;
    um.numero = 7001;
    criaAvulsa(um);
    Avulsa dois;
    dois.seq = 4912;
    dois.numero = 7002;
    // One item more than the 20 body lines, even before the freight line is counted.
    dois.itens = 21;
    criaAvulsa(dois);
    Avulsa tres;
    tres.seq = 4913;
    tres.numero = 7003;
    criaAvulsa(tres);
    // The abort raised for the second note leaves the call, yet the first note's page must already
    // be sent and its closing stored. Notes are thus closed one by one in this run, and a refusal
    // does not undo those before it.
    EXPECT_THROW(imprime(kAvulsaDrelvan, {4911, 4912, 4913}, true), rtl::EAbort);
    ASSERT_EQ(imp.Paginas().size(), 1u);
    EXPECT_TRUE(imp.Enviado());
    EXPECT_EQ(estado(4911), "I/7001/7001-1,7001-2");
    EXPECT_EQ(estado(4912), "G/7002/123-1,123-2");
    EXPECT_EQ(estado(4913), "G/7003/123-1,123-2");
    // The number prints padded to six digits, so this would find note 7002 if any part of its
    // header had been drawn.
    EXPECT_FALSE(imp.Dump().contains(QStringLiteral("007002")));
}

TEST_F(NotaAvulsa, FechamentoRenumeraTitulosUmaVez) {
    Avulsa semHifen;
    // With no "-" in the pattern the title is stored as "1231", the case where closing has no
    // suffix to keep.
    semHifen.numeroTitulo = "123%1";
    semHifen.titulos = 1;
    criaAvulsa(semHifen);
    Avulsa impressa;
    impressa.seq = 4902;
    impressa.numero = 4000;
    impressa.situacao = "I";
    criaAvulsa(impressa);
    Avulsa saida;
    saida.seq = 4903;
    saida.numero = 9000;
    saida.origem = "A";
    criaAvulsa(saida);
    // Three notes selected, two sheets: the "A" note is skipped without an error. The reprinted
    // one gives a page but leaves titles and sequence alone, so the sequence ends at 4567 from the
    // first note, not at 4000 or 9000.
    imprime(kAvulsaDrelvan, {4901, 4902, 4903});
    ASSERT_EQ(imp.Paginas().size(), 2u);
    EXPECT_EQ(estado(4901), "I/4567/4567");  // "1231" has no "-": the note number alone
    EXPECT_EQ(estado(4902), "I/4000/123-1,123-2");
    EXPECT_EQ(estado(4903), "G/9000/123-1,123-2");
    EXPECT_EQ(sequencia(1), "4567");
    EXPECT_FALSE(imp.Dump().contains(QStringLiteral("009000")));

    // A lower number printed later leaves the sequence where it stands.
    Avulsa baixa;
    baixa.seq = 4904;
    baixa.numero = 100;
    criaAvulsa(baixa);
    imprime(kAvulsaDrelvan, {4904});
    EXPECT_EQ(estado(4904), "I/100/100-1,100-2");
    EXPECT_EQ(sequencia(1), "4567");
}

// Calls the layout's function directly, without ExecutaImpressao, as a caller that owns the
// printer would.
TEST_F(NotaAvulsa, EntradaPorUmDespachanteAbreEFechaUmTrabalho) {
    Avulsa a;
    criaAvulsa(a);
    velmo::LimpaClausulaIn(0);
    velmo::InsereClausulaIn(0, 4901LL);
    confirmaSetup(script);
    QObject dono;
    // A dispatcher of the firm: it hands over its owner and printer, then ends its own run.
    auto despachante = [&] {
        // On return the job must already be closed and the note stored, because the caller aborts
        // right after. The dump must hold a single job header: the layout opens its own job and no
        // second one is left behind.
        printing::ImpressaoNotaAvulsaDromeskDrelvan(&dono, &imp);
        rtl::Abort();
    };
    EXPECT_THROW(despachante(), rtl::EAbort);
    EXPECT_FALSE(imp.Aberto());
    EXPECT_EQ(imp.DumpTrabalhos().count(QStringLiteral("== trabalho")), 1);
    EXPECT_EQ(estado(4901), "I/4567/4567-1,4567-2");
}

namespace {

const char kAvulsaDromesk[] = "ex_impressao_nota_avulsa_dromesk";
const char kAvulsaContinuo[] = "ex_impressao_nota_avulsa_dromesk_continuo";
const char kAvulsaFostrel[] = "ex_impressao_nota_avulsa_dromesk_fostrel";
const char kAvulsaPoltrava[] = "ex_impressao_nota_avulsa_dromesk_poltrava";

// A note of the Dromesk tests (keys 3450 to 3479), freight paid by the customer unless said.
Avulsa notaDromesk(int seq, int itens) {
    Avulsa a;
    a.seq = seq;
    a.itens = itens;
    a.tipoFrete = "D";
    a.adicionais = "";
    return a;
}

}  // namespace

// Thirty items overflow one sheet on each of the three continuous forms, while kAvulsaDromesk has
// no second sheet and appears here with three items alone.
TEST_F(NotaAvulsa, DromeskGabaritos) {
    const struct {
        const char* exportacao;
        const char* gabarito;
        int itens;
        std::size_t folhas;
    } casos[] = {
        {kAvulsaDromesk, "dromesk.dump", 3, 1},           {kAvulsaContinuo, "continuo.dump", 3, 1},
        {kAvulsaFostrel, "fostrel.dump", 3, 1},           {kAvulsaPoltrava, "poltrava.dump", 3, 1},
        {kAvulsaContinuo, "continuo_duas_folhas.dump", 30, 2}, {kAvulsaFostrel, "fostrel_duas_folhas.dump", 30, 2},
        {kAvulsaPoltrava, "poltrava_duas_folhas.dump", 30, 2},
    };
    int seq = 3450;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.gabarito);
        Avulsa a;
        a.seq = seq++;
        a.itens = c.itens;
        a.titulos = 5;
        a.corpo = "MERCADORIA COM INSPECAO FEDERAL";
        criaAvulsa(a);
        imprime(c.exportacao, {a.seq});
        ASSERT_EQ(imp.Paginas().size(), c.folhas);
        EXPECT_FALSE(imp.Dump().contains(QStringLiteral("CortadoLargura")));
        confereGabarito(QString::fromLatin1(c.gabarito), imp.Dump(), QStringLiteral("nota_avulsa"));
        // All five titles are renumbered, also on a form that prints just four of them: closing
        // works on the stored titles, not on the printed cells.
        EXPECT_EQ(estado(a.seq), "I/4567/4567-1,4567-2,4567-3,4567-4,4567-5");
        // The sequence row goes as well, so each form is compared starting from the same database
        // state.
        executaSql("UPDATE velmo_mat.nota_saida SET origem = 'A' WHERE sequencial_nota_saida = " + std::to_string(a.seq) +
                   "; DELETE FROM velmo_mat.nota_saida_sequencia");
    }
}

// The one page takes 20 counted body lines (item lines, description and observation pieces, the
// freight line; not the blank line); a note that needs more, or more tax rows than fit above the
// classifications, is refused before its sheet.
TEST_F(NotaAvulsa, DromeskContaAsLinhasAntesDaFolha) {
    // One character more than fits in a single body piece, so this text counts two lines: 19 items
    // + 2 = 21, over the limit of 20. The string stands before the table because a row keeps its
    // c_str().
    const std::string corpo151(151, 'C');
    const struct {
        const char* caso;
        int itens;
        const char* corpo;
        bool cif;
        int tributacoes;
        bool imprime;
    } casos[] = {
        {"20 items", 20, "", false, 1, true},
        {"21 items", 21, "", false, 1, false},
        {"19 items and a body line", 19, "ENTREGA", false, 1, true},
        {"19 items and two body lines", 19, corpo151.c_str(), false, 1, false},
        {"19 items and the freight line", 19, "", true, 1, true},
        {"20 items and the freight line", 20, "", true, 1, false},
        {"five tax rows", 3, "", false, 5, true},
        {"six tax rows", 3, "", false, 6, false},
    };
    int seq = 3450;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Avulsa a = notaDromesk(seq++, c.itens);
        a.corpo = c.corpo;
        a.tributacoes = c.tributacoes;
        if (c.cif) a.tipoFrete = "C";
        criaAvulsa(a);
        imprimeOuRecusa(kAvulsaDromesk, a.seq, c.imprime);
        EXPECT_EQ(estado(a.seq).substr(0, 1), c.imprime ? "I" : "G");
        if (c.tributacoes == 5 && c.imprime) EXPECT_TRUE(linha(76).contains(QStringLiteral("81:   5105"))) << linha(76).toStdString();
        executaSql("UPDATE velmo_mat.nota_saida SET origem = 'A' WHERE sequencial_nota_saida = " + std::to_string(a.seq));
    }

    // The blank line above the freight line below 19 counted lines.
    for (int itens : {18, 19}) {
        SCOPED_TRACE(itens);
        Avulsa a = notaDromesk(seq++, itens);
        a.tipoFrete = "C";
        criaAvulsa(a);
        imprime(kAvulsaDromesk, {a.seq});
        EXPECT_EQ(linha(51).isEmpty(), itens == 18) << linha(51).toStdString();
        EXPECT_TRUE(linha(52).startsWith(QStringLiteral("11:VENDA SOB. CLAUSULA CIF."))) << linha(52).toStdString();
        executaSql("UPDATE velmo_mat.nota_saida SET origem = 'A' WHERE sequencial_nota_saida = " + std::to_string(a.seq));
    }
}

// Checks single lines of the four forms. On kAvulsaDromesk the titles hang on the amount in words:
// the first stands beside its last piece, on 25 for one piece and on 27 for three, and the fifth
// is four lines lower, on 29 or 31.
TEST_F(NotaAvulsa, DromeskBlocos) {
    empresasDromesk();
    // Declared ahead of the table because its rows point into these strings. 70 is the widest
    // additional text that stays on one line. The text starts on 73 with one tax row, so the 71st
    // character falls on 74; with two tax rows the whole text starts on 74.
    const std::string setenta(70, 'A'), setentaEUm(71, 'A');
    const struct {
        const char* caso;
        const char* exportacao;
        Avulsa nota;
        std::size_t folha;
        int linha;
        const char* contem;     // "" : any
        const char* naoContem;  // "" : none
    } casos[] = {
        {"three word pieces: the first title on 27", kAvulsaDromesk, [] { Avulsa a = notaDromesk(0, 1); a.titulos = 6; a.valorTotal = "777777777777.77"; return a; }(),
         0, 27, "101:4567-1", ""},
        {"three word pieces: the fifth on 31", kAvulsaDromesk, [] { Avulsa a = notaDromesk(0, 1); a.titulos = 6; a.valorTotal = "777777777777.77"; return a; }(),
         0, 31, "101:4567-5", ""},
        {"one word piece: the first title beside it", kAvulsaDromesk, [] { Avulsa a = notaDromesk(0, 1); a.titulos = 6; return a; }(), 0, 25,
         "14:MIL DUZENTOS E OITENTA REAIS E SETENTA E CINCO CENTAVOS|101:4567-1", ""},
        {"one word piece: the fifth on 29, no sixth", kAvulsaDromesk, [] { Avulsa a = notaDromesk(0, 1); a.titulos = 6; return a; }(), 0, 29,
         "101:4567-5", ""},
        {"one word piece: no title on 30", kAvulsaDromesk, [] { Avulsa a = notaDromesk(0, 1); a.titulos = 6; return a; }(), 0, 30, "", "4567"},
        {"a 50-character description takes one line", kAvulsaDromesk, [] { Avulsa a = notaDromesk(0, 1); a.tamanhoDescricao = 50; return a; }(), 0,
         34, "", "11:D"},
        {"a 51-character description takes two", kAvulsaDromesk, [] { Avulsa a = notaDromesk(0, 1); a.tamanhoDescricao = 51; return a; }(), 0, 34,
         "11:D", ""},
        {"additional observations of 70: one line", kAvulsaDromesk, [&] { Avulsa a = notaDromesk(0, 1); a.adicionais = setenta.c_str(); return a; }(),
         0, 74, "", "2:A"},
        {"additional observations of 71: two", kAvulsaDromesk, [&] { Avulsa a = notaDromesk(0, 1); a.adicionais = setentaEUm.c_str(); return a; }(), 0,
         74, "2:A", ""},
        {"the additional observations below the tax rows", kAvulsaDromesk,
         [&] { Avulsa a = notaDromesk(0, 1); a.adicionais = setenta.c_str(); a.tributacoes = 2; return a; }(), 0, 74, "2:AAAA", ""},
        {"company 2: its fixed name", kAvulsaDromesk, [] { Avulsa a = notaDromesk(0, 1); a.empresa = 2; return a; }(), 0, 71,
         "2:MERCADORIA PRODUZIDA POR FRIGORIFICO QUINTAVO S/A SIF 4411", ""},
        {"company 6: its fixed name", kAvulsaDromesk, [] { Avulsa a = notaDromesk(0, 1); a.empresa = 6; return a; }(), 0, 71,
         "2:MERCADORIA PRODUZIDA POR IND. COM. ALIM. NOVA BERLOSA LTDA SIF 0606", ""},
        {"company 15: none", kAvulsaDromesk, [] { Avulsa a = notaDromesk(0, 1); a.empresa = 15; return a; }(), 0, 71, "", "MERCADORIA"},
        {"no SIF: none", kAvulsaDromesk, [] { Avulsa a = notaDromesk(0, 1); a.empresa = 7; return a; }(), 0, 71, "", "MERCADORIA"},
        {"a ninth classification is dropped", kAvulsaDromesk, [] { Avulsa a = notaDromesk(0, 9); a.classificacoes = 9; return a; }(), 0, 78,
         "132:4608-02013008", "4609"},
        {"Poltrava: company 9's fixed name", kAvulsaPoltrava, [] { Avulsa a = notaDromesk(0, 1); a.empresa = 9; return a; }(), 0, 64,
         "3:MERCADORIA PRODUZIDA POR TAMSORIL. IND. COM. ALIM. LTDA. SIF 0909", ""},
        {"Continuo: company 9's own name", kAvulsaContinuo, [] { Avulsa a = notaDromesk(0, 1); a.empresa = 9; return a; }(), 0, 71,
         "3:MERCADORIA PRODUZIDA POR Frigorifico Nove SIF 0909", ""},
        {"Continuo: five titles print four", kAvulsaContinuo, [] { Avulsa a = notaDromesk(0, 1); a.titulos = 5; return a; }(), 0, 24, "107:4567-4", ""},
        {"Continuo: no fifth", kAvulsaContinuo, [] { Avulsa a = notaDromesk(0, 1); a.titulos = 5; return a; }(), 0, 25, "", "4567-5"},
        {"Fostrel: the fourth on 25", kAvulsaFostrel, [] { Avulsa a = notaDromesk(0, 1); a.titulos = 5; return a; }(), 0, 25, "22:4567-4", ""},
        {"Fostrel: no fifth", kAvulsaFostrel, [] { Avulsa a = notaDromesk(0, 1); a.titulos = 5; return a; }(), 0, 26, "", "4567-5"},
        {"Poltrava: five titles print five", kAvulsaPoltrava, [] { Avulsa a = notaDromesk(0, 1); a.titulos = 5; return a; }(), 0, 23, "107:4567-5", ""},
        {"Poltrava: a seventh never", kAvulsaPoltrava, [] { Avulsa a = notaDromesk(0, 1); a.titulos = 7; return a; }(), 0, 25, "", "4567-7"},
        {"Poltrava: the sixth on 24", kAvulsaPoltrava, [] { Avulsa a = notaDromesk(0, 1); a.titulos = 7; return a; }(), 0, 24, "107:4567-6", ""},
        {"Continuo: the freight line", kAvulsaContinuo, [] { Avulsa a = notaDromesk(0, 1); a.tipoFrete = "C"; return a; }(), 0, 29,
         "11:VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 45,80", ""},
        {"Poltrava: the freight line", kAvulsaPoltrava, [] { Avulsa a = notaDromesk(0, 1); a.tipoFrete = "C"; return a; }(), 0, 28,
         "11:VENDA SOB. CLAUSULA CIF.", ""},
        {"Fostrel: none", kAvulsaFostrel, [] { Avulsa a = notaDromesk(0, 1); a.tipoFrete = "C"; return a; }(), 0, 29, "", "CLAUSULA"},
        {"Poltrava: the number beside the stub", kAvulsaPoltrava, notaDromesk(0, 1), 0, 69, "108:004567", ""},
        {"Continuo: the tax row's CFOP whole before the base", kAvulsaContinuo, notaDromesk(0, 1), 0, 72, "87:  5101|93:", ""},
        {"Fostrel: the weight clear of the unit value", kAvulsaFostrel, notaDromesk(0, 1), 0, 28, "78:     10,50|88:", ""},
    };
    int seq = 3450;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Avulsa a = c.nota;
        a.seq = seq++;
        criaAvulsa(a);
        imprime(c.exportacao, {a.seq});
        // Every row expects its text on the first sheet, so these notes are kept short enough not
        // to continue.
        confereLinha(linhaNa(c.folha, c.linha), c.contem, c.naoContem);
        executaSql("UPDATE velmo_mat.nota_saida SET origem = 'A' WHERE sequencial_nota_saida = " + std::to_string(a.seq));
    }
}

// The continuous forms carry a full sheet over: the carry line with the running total, the
// asterisk boxes, the header again, the brought-forward line, then the line that did not fit.
TEST_F(NotaAvulsa, DromeskContinuosTransportamAFolhaCheia) {
    const struct {
        const char* caso;
        const char* exportacao;
        int itens;
        int tamanhoDescricao;
        std::size_t folha;
        int linha;
        const char* comeca;  // the line starts so ("" : empty)
    } casos[] = {
        {"Continuo: 25 items on one sheet, the first on 28", kAvulsaContinuo, 25, 0, 0, 28, "2:     101"},
        {"Continuo: the 25th on 52", kAvulsaContinuo, 25, 0, 0, 52, "2:     125"},
        {"Continuo: nothing carried", kAvulsaContinuo, 25, 0, 0, 53, ""},
        {"Continuo: a 26th carries on 53", kAvulsaContinuo, 26, 0, 0, 53, "10:A TRANSPORTAR....           64.496,25"},
        {"Continuo: the boxes of a full sheet", kAvulsaContinuo, 26, 0, 0, 57, "19:********"},
        {"Continuo: the header again", kAvulsaContinuo, 26, 0, 1, 4, "149:004567"},
        {"Continuo: brought forward on 28", kAvulsaContinuo, 26, 0, 1, 28, "10:DE TRANSPORTE....           64.496,25"},
        {"Continuo: the 26th on 29", kAvulsaContinuo, 26, 0, 1, 29, "2:     126"},
        {"Continuo: the totals on the last sheet", kAvulsaContinuo, 26, 0, 1, 57, "19:"},
        {"Fostrel: 24 lines, the carry with the 25th", kAvulsaFostrel, 25, 0, 0, 52, "10:A TRANSPORTAR...."},
        {"Fostrel: the 25th brought over", kAvulsaFostrel, 25, 0, 1, 29, "1:     125"},
        {"Poltrava: the first body line is 27", kAvulsaPoltrava, 26, 0, 0, 27, "2:     101"},
        {"Poltrava: the carry on 52", kAvulsaPoltrava, 26, 0, 0, 52, "10:A TRANSPORTAR...."},
        {"Poltrava: brought forward on 27", kAvulsaPoltrava, 26, 0, 1, 27, "10:DE TRANSPORTE...."},
        // Items of three pieces: the ninth starts on 52, its second piece carries, the amount with it.
        {"a description crossing the sheet: its first piece", kAvulsaContinuo, 10, 91, 0, 52, "2:     109"},
        {"a description crossing the sheet: the carry", kAvulsaContinuo, 10, 91, 0, 53, "10:A TRANSPORTAR....           8.930,25"},
        {"a description crossing the sheet: its second piece", kAvulsaContinuo, 10, 91, 1, 29, "14:DDDDD"},
        {"a description crossing the sheet: the next item", kAvulsaContinuo, 10, 91, 1, 31, "2:     110"},
    };
    int seq = 3450;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Avulsa a = notaDromesk(seq++, c.itens);
        // With 91 characters an item takes three lines. Eight items use 28 to 51, so the ninth
        // starts on 52 and breaks after its first piece. The carry already includes its whole
        // value, 198.45 * 45 = 8,930.25. On the next sheet its other pieces take 29 and 30, and
        // the tenth item starts on 31.
        a.tamanhoDescricao = c.tamanhoDescricao;
        criaAvulsa(a);
        imprime(c.exportacao, {a.seq});
        const QString l = linhaNa(c.folha, c.linha);
        // An empty expectation means the line must hold nothing at all, unlike in confereLinha,
        // where it means no check.
        if (*c.comeca)
            EXPECT_TRUE(l.startsWith(QString::fromLatin1(c.comeca))) << l.toStdString();
        else
            EXPECT_TRUE(l.isEmpty()) << l.toStdString();
        EXPECT_EQ(estado(a.seq).substr(0, 1), "I");
        executaSql("UPDATE velmo_mat.nota_saida SET origem = 'A' WHERE sequencial_nota_saida = " + std::to_string(a.seq));
    }
    // Below the body the blocks stop above the next one: a note that needs more lines there is refused.
    executaSql("INSERT INTO velmo_fis.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm)"
               " SELECT 4600 + g, '0201300' || g FROM generate_series(10, 12) g");
    const struct {
        const char* exportacao;
        int tributacoes, classificacoes;
        bool imprime;
    } areas[] = {
        {kAvulsaContinuo, 4, 3, true}, {kAvulsaContinuo, 5, 3, false}, {kAvulsaFostrel, 2, 11, true}, {kAvulsaFostrel, 3, 3, false},
        {kAvulsaFostrel, 1, 12, false}, {kAvulsaPoltrava, 2, 12, true}, {kAvulsaPoltrava, 3, 3, false},
    };
    for (const auto& c : areas) {
        SCOPED_TRACE(testing::Message() << c.exportacao << " " << c.tributacoes << " " << c.classificacoes);
        // As many items as classifications, because each classification comes from the product of
        // one item. Twelve items still fit on one sheet, so a refusal here is due to the blocks
        // below the body.
        Avulsa a = notaDromesk(seq++, c.classificacoes);
        a.tributacoes = c.tributacoes;
        a.classificacoes = c.classificacoes;
        criaAvulsa(a);
        imprimeOuRecusa(c.exportacao, a.seq, c.imprime);
        executaSql("UPDATE velmo_mat.nota_saida SET origem = 'A' WHERE sequencial_nota_saida = " + std::to_string(a.seq));
    }
    // Fostrel's own cells: its second additional piece and first tax row share (71, 3).
    Avulsa f = notaDromesk(seq++, 1);
    const std::string longa(100, 'A');
    f.adicionais = longa.c_str();
    criaAvulsa(f);
    imprime(kAvulsaFostrel, {f.seq});
    EXPECT_TRUE(sobreposto());
}

// Companies 4 and 5 go to their plants' forms, each in its own job on the same printer; the rest
// print on the firm's form; the call returns normally.
TEST_F(NotaAvulsa, DromeskMandaAsEmpresas4E5AosSeusFormularios) {
    empresasDromesk();
    struct Trabalho {
        int linhas, colunas;
        QString dump;
    };
    std::vector<Trabalho> trabalhos;
    // Size and dump are copied when each job ends, because the next job on the same printer
    // replaces them. After the call only the last job's would be left.
    QObject::connect(&imp, &platform::print::DotMatrixPrinter::trabalhoTerminado,
                     [&](int) { trabalhos.push_back({imp.TamanhoQteLinhas, imp.TamanhoQteColunas, imp.Dump()}); });
    const struct {
        const char* exportacao;
        int linhas, colunas;
    } casos[] = {{kAvulsaDromesk, 86, 160}, {kAvulsaContinuo, 88, 165}, {kAvulsaFostrel, 88, 165}, {kAvulsaPoltrava, 88, 165}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.exportacao);
        trabalhos.clear();
        for (int i = 0; i < 3; ++i) {
            Avulsa a = notaDromesk(3460 + i, 2);
            a.numero = 7460 + i;
            // Gives companies 1, 4 and 5 to the keys 3460, 3461 and 3462. The numbers 7460 to 7462
            // follow the same order, so a dump tells which company's note it holds.
            a.empresa = i == 0 ? 1 : 3 + i;
            criaAvulsa(a);
        }
        // Two set-up answers for the plants' jobs; imprime queues the third. Each of the three
        // jobs asks for its own.
        confirmaSetup(script);
        confirmaSetup(script);
        imprime(c.exportacao, {3462, 3460, 3461});  // returns normally
        EXPECT_TRUE(script.Done());
        ASSERT_EQ(trabalhos.size(), 3u);
        EXPECT_EQ(trabalhos[0].linhas, c.linhas);
        EXPECT_EQ(trabalhos[0].colunas, c.colunas);
        EXPECT_TRUE(trabalhos[0].dump.contains(QStringLiteral("007460")));
        EXPECT_FALSE(trabalhos[0].dump.contains(QStringLiteral("007461")));
        EXPECT_FALSE(trabalhos[0].dump.contains(QStringLiteral("007462")));
        // The plants' forms, 96 x 150.
        EXPECT_EQ(trabalhos[1].colunas, 150);
        EXPECT_TRUE(trabalhos[1].dump.contains(QStringLiteral("007461")));
        EXPECT_FALSE(trabalhos[1].dump.contains(QStringLiteral("007462")));
        EXPECT_EQ(trabalhos[2].colunas, 150);
        EXPECT_TRUE(trabalhos[2].dump.contains(QStringLiteral("007462")));
        EXPECT_FALSE(trabalhos[2].dump.contains(QStringLiteral("007460")));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(estado(3460 + i).substr(0, 1), "I");
        // The next form uses the same keys, so the rows are deleted, those that refer to a title
        // or note before the title or note itself. Titles 346000 to 346299 cover the keys seq *
        // 100 + t of the three notes.
        executaSql("DELETE FROM velmo_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida BETWEEN 3460 AND 3462;"
                   "DELETE FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 346000 AND 346299;"
                   "DELETE FROM velmo_fis.tributacao_saida WHERE sequencial_nota_saida BETWEEN 3460 AND 3462;"
                   "DELETE FROM velmo_mat.item_nota_servico WHERE sequencial_nota_saida BETWEEN 3460 AND 3462;"
                   "DELETE FROM velmo_mat.nota_saida WHERE sequencial_nota_saida BETWEEN 3460 AND 3462");
    }

    // Two notes of the firm's own companies: one job, one page break.
    for (int i = 0; i < 2; ++i) criaAvulsa(notaDromesk(3465 + i, 2));
    imprime(kAvulsaDromesk, {3465, 3466});
    EXPECT_EQ(imp.Paginas().size(), 2u);

    // An empty selection: the firm's own job opened and closed, no page, nothing dispatched.
    trabalhos.clear();
    // The set-up is still asked and a job with the firm's 160 columns still ends, so an empty
    // selection is a normal run that draws nothing.
    imprime(kAvulsaDromesk, {});
    EXPECT_TRUE(script.Done());
    ASSERT_EQ(trabalhos.size(), 1u);
    EXPECT_EQ(trabalhos[0].colunas, 160);
    EXPECT_TRUE(imp.Paginas().empty() || imp.Paginas()[0].chamadas.empty());
}

// The note's closing: state "I", its titles printed and stored after the note's number, the
// sequence never lower; a reprint writes nothing; a job the printer refuses stores nothing.
TEST_F(NotaAvulsa, DromeskMarcaANotaImpressa) {
    Avulsa a = notaDromesk(3450, 2);
    criaAvulsa(a);
    imprime(kAvulsaDromesk, {3450});
    // The paper already shows the new title number, so the renumbering is worked out before
    // printing and not just when the note is stored.
    EXPECT_TRUE(linha(26).contains(QStringLiteral("101:4567-2"))) << linha(26).toStdString();
    EXPECT_EQ(estado(3450), "I/4567/4567-1,4567-2");
    EXPECT_EQ(sequencia(1), "4567");

    // Key 345001 is the first title of note 3450. Changing it and removing the sequence row makes
    // any write by the reprint visible: the title must print and stay as "X-1", and the row must
    // not come back.
    executaSql("UPDATE velmo_fin.titulo_receber SET numero_titulo = 'X-1' WHERE sequencial_titulo_receber = 345001;"
               "DELETE FROM velmo_mat.nota_saida_sequencia");
    imprime(kAvulsaDromesk, {3450});
    EXPECT_TRUE(linha(25).contains(QStringLiteral("101:X-1"))) << linha(25).toStdString();
    EXPECT_EQ(estado(3450), "I/4567/X-1,4567-2");
    EXPECT_EQ(sequencia(1), "");

    // With 9000 stored, closing note 4567 still changes the note and its titles but must not lower
    // the sequence.
    executaSql("INSERT INTO velmo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 9000)");
    Avulsa baixa = notaDromesk(3451, 1);
    criaAvulsa(baixa);
    imprime(kAvulsaContinuo, {3451});
    EXPECT_EQ(estado(3451), "I/4567/4567-1,4567-2");
    EXPECT_EQ(sequencia(1), "9000");

    fakes::FakeCups cups;
    QSettings().setValue(QStringLiteral("Impressao/Destinos/Epson"), QStringLiteral("EPSON_FX"));
    cups.Recusa("fila parada");
    Avulsa recusada = notaDromesk(3452, 1);
    criaAvulsa(recusada);
    EXPECT_THROW(imprime(kAvulsaPoltrava, {3452}), platform::print::ErroImpressao);
    EXPECT_EQ(estado(3452), "G/4567/123-1,123-2");
    EXPECT_EQ(sequencia(1), "9000");
}

// A layout that asks the print dialog asks it once for the call, its plants' runs included; not
// confirmed, nothing is printed or written and the call returns normally.
TEST_F(NotaAvulsa, DialogoDeImpressaoUmaVezPorChamada) {
    empresasDromesk();
    printing::LayoutNotaAvulsa comDialogo = printing::LayoutNotaAvulsaDromesk();
    comDialogo.dialogoImpressao = true;
    for (int i = 0; i < 2; ++i) {
        Avulsa a = notaDromesk(3470 + i, 2);
        // One note of the firm's own form and one of company 4, so a confirmed call makes two
        // jobs. The dialog answer is queued once, and a second question would find no answer
        // waiting.
        a.empresa = i == 0 ? 1 : 4;
        criaAvulsa(a);
    }
    velmo::LimpaClausulaIn(0);
    for (int n : {3470, 3471}) velmo::InsereClausulaIn(0, (long long)n);
    QObject dono;
    int trabalhos = 0;
    QObject::connect(&imp, &platform::print::DotMatrixPrinter::trabalhoTerminado, [&](int) { ++trabalhos; });

    // No set-up answer is queued for the refused dialog: the call has to end before any job asks
    // for one.
    script.ExpectPrint(false);
    printing::MotorNotaAvulsa(&dono, imp, comDialogo).Executa();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(trabalhos, 0);
    EXPECT_EQ(estado(3470).substr(0, 1), "G");
    EXPECT_EQ(estado(3471).substr(0, 1), "G");

    script.ExpectPrint(true);
    // One set-up for each of the two jobs, after the single print dialog.
    confirmaSetup(script);
    confirmaSetup(script);
    printing::MotorNotaAvulsa(&dono, imp, comDialogo).Executa();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(trabalhos, 2);
    EXPECT_EQ(estado(3470).substr(0, 1), "I");
    EXPECT_EQ(estado(3471).substr(0, 1), "I");
}

namespace {

const char kAvulsaPalvintCP[] = "ex_impressao_nota_avulsa_palvintcp";

}  // namespace

// PalvintCP after the print dialog: ten item lines a sheet from 24, the carry on 34, the
// brought-forward line on 25 of the next sheet and nine lines below it.
TEST_F(NotaAvulsa, PalvintCPTransportaDezLinhasPorFolha) {
    // Queues just the print dialog, no set-up: this form does not ask for one, and imprime of the
    // fixture would leave an answer unused. It also checks the script itself.
    const auto imprimeCP = [&](std::initializer_list<int> notas, bool confirma) {
        velmo::LimpaClausulaIn(0);
        for (int n : notas) velmo::InsereClausulaIn(0, (long long)n);
        script.ExpectPrint(confirma);
        QObject dono;
        velmo::ExecutaImpressao(velmo::TipoDocumento::NotaAvulsa, QString::fromLatin1(kAvulsaPalvintCP), &dono, &imp);
        EXPECT_TRUE(script.Done());
    };
    empresasDromesk();
    const struct {
        const char* gabarito;
        int itens;
        std::size_t folhas;
    } gabaritos[] = {{"palvintcp.dump", 10, 1}, {"palvintcp_duas_folhas.dump", 11, 2}};
    int seq = 3450;
    for (const auto& g : gabaritos) {
        SCOPED_TRACE(g.gabarito);
        Avulsa a = notaDromesk(seq++, g.itens);
        a.empresa = 6;  // a company like any other here
        a.corpo = "MERCADORIA COM INSPECAO FEDERAL";
        criaAvulsa(a);
        imprimeCP({a.seq}, true);
        ASSERT_EQ(imp.Paginas().size(), g.folhas);
        confereGabarito(QString::fromLatin1(g.gabarito), imp.Dump(), QStringLiteral("nota_avulsa"));
        EXPECT_EQ(estado(a.seq).substr(0, 1), "I");
        executaSql("UPDATE velmo_mat.nota_saida SET origem = 'A' WHERE sequencial_nota_saida = " + std::to_string(a.seq));
    }
    // The 11 lines' sheets: the first ten from 24, the carry with their sum, the boxes and the number.
    EXPECT_TRUE(linhaNa(0, 33).startsWith(QStringLiteral("2:    110"))) << linhaNa(0, 33).toStdString();
    EXPECT_EQ(linhaNa(0, 34), QStringLiteral("28:A TRANSPORTAR....    10.914,75"));
    EXPECT_TRUE(linhaNa(0, 42).startsWith(QStringLiteral("12:******"))) << linhaNa(0, 42).toStdString();
    EXPECT_TRUE(linhaNa(0, 63).contains(QStringLiteral("144:004567"))) << linhaNa(0, 63).toStdString();
    EXPECT_EQ(linhaNa(1, 25), QStringLiteral("10:DE TRANSPORTE .....  10.914,75"));
    EXPECT_TRUE(linhaNa(1, 26).startsWith(QStringLiteral("2:    111"))) << linhaNa(1, 26).toStdString();

    // Long enough to need more than four pieces. Under a tax table the pieces take 59 to 62 and
    // the rest is dropped; without tax rows the text moves up to 53, where the heading would have
    // been.
    const std::string longa(300, 'A');
    const struct {
        const char* caso;
        Avulsa nota;
        int linha;
        const char* contem;
        const char* naoContem;
    } casos[] = {
        {"a 41-character description takes two lines", [] { Avulsa a = notaDromesk(0, 1); a.tamanhoDescricao = 41; return a; }(), 25,
         "12:D", ""},
        {"with tax rows the heading on 53", notaDromesk(0, 1), 53,
         "2:Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota", ""},
        {"the tax row on 54", notaDromesk(0, 1), 54, "2:   5101", ""},
        {"additional observations from 59", [&] { Avulsa a = notaDromesk(0, 1); a.adicionais = longa.c_str(); return a; }(), 62, "2:AAAA", ""},
        {"no fifth piece on 63", [&] { Avulsa a = notaDromesk(0, 1); a.adicionais = longa.c_str(); return a; }(), 63, "", "2:A"},
        {"without tax rows from 53", [&] { Avulsa a = notaDromesk(0, 1); a.adicionais = longa.c_str(); a.tributacoes = 0; return a; }(),
         53, "2:AAAA", "Nat. Op."},
        {"the freight always in its cell", [] { Avulsa a = notaDromesk(0, 1); a.tipoFrete = "C"; return a; }(), 44, "12:45,80", ""},
        {"the body observation on 38", [] { Avulsa a = notaDromesk(0, 1); a.corpo = "ENTREGA"; return a; }(), 38, "2:ENTREGA", ""},
        {"nine classifications print eight", [] { Avulsa a = notaDromesk(0, 9); a.classificacoes = 9; return a; }(), 61,
         "50:4608-02013008", "4609"},
    };
    // Each case looks at the first sheet, where a single item leaves the blocks below the body in
    // their normal place.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Avulsa a = c.nota;
        a.seq = seq++;
        criaAvulsa(a);
        imprimeCP({a.seq}, true);
        confereLinha(linhaNa(0, c.linha), c.contem, c.naoContem);
        executaSql("UPDATE velmo_mat.nota_saida SET origem = 'A' WHERE sequencial_nota_saida = " + std::to_string(a.seq));
    }

    // Not confirmed: no page, nothing written, a normal return; an empty selection confirmed opens
    // and closes the job without a page.
    Avulsa a = notaDromesk(seq++, 2);
    criaAvulsa(a);
    int trabalhos = 0;
    // Connected after the cases above, so the count covers just the last two calls: none for the
    // refused dialog, one for the empty selection.
    QObject::connect(&imp, &platform::print::DotMatrixPrinter::trabalhoTerminado, [&](int) { ++trabalhos; });
    imprimeCP({a.seq}, false);
    EXPECT_EQ(trabalhos, 0);
    EXPECT_EQ(estado(a.seq).substr(0, 1), "G");
    imprimeCP({}, true);
    EXPECT_EQ(trabalhos, 1);
    EXPECT_TRUE(imp.Paginas().empty() || imp.Paginas()[0].chamadas.empty());
}

namespace {

const char kAvulsaMirvosa[] = "ex_impressao_nota_avulsa_mirvosa";

// A Mirvosa note (keys 3520 to 3549): items of `itens` lines, one tax row, no additional text.
Avulsa notaMirvosa(int seq, int itens) {
    Avulsa a = notaDromesk(seq, itens);
    a.numero = 7593;
    return a;
}

}  // namespace

class NotaAvulsaMirvosa : public NotaAvulsa {
protected:
    // The clerk confirms the print dialog (or not), then the page set-up.
    void imprimeMirvosa(std::initializer_list<int> notas, bool confirma = true) {
        velmo::LimpaClausulaIn(0);
        for (int n : notas) velmo::InsereClausulaIn(0, (long long)n);
        script.ExpectPrint(confirma);
        if (confirma) confirmaSetup(script);
        QObject dono;
        velmo::ExecutaImpressao(velmo::TipoDocumento::NotaAvulsa, QString::fromLatin1(kAvulsaMirvosa), &dono, &imp);
        EXPECT_TRUE(script.Done());
    }
    void retira(int seq) {
        executaSql("UPDATE velmo_mat.nota_saida SET origem = 'A' WHERE sequencial_nota_saida = " + std::to_string(seq));
    }
    // The lines of a sheet that hold a call, and whether one of them is below `ultima` outside `fixas`.
    bool abaixoDe(std::size_t folha, int ultima, int primeiraFixa) const {
        for (const auto& c : imp.Paginas()[folha].chamadas)
            if (c.linha > ultima && c.linha < primeiraFixa && !(c.linha == ultima + 1 && c.coluna == 28)) return true;
        return false;
    }
};

// 18 product lines: 17 from 19, the carry on 36 with the masked boxes and the stub, the header
// again, the brought-forward line on 19 and the 18th line on 20; the real totals on the last sheet.
// Two such notes in one run: the second starts like the first.
TEST_F(NotaAvulsaMirvosa, DezoitoLinhasPassamAOutraFolha) {
    Avulsa a = notaMirvosa(3520, 18);
    criaAvulsa(a);
    imprimeMirvosa({a.seq});
    ASSERT_EQ(imp.Paginas().size(), 2u);
    confereGabarito(QStringLiteral("mirvosa_18.dump"), imp.Dump(), QStringLiteral("nota_avulsa"));
    EXPECT_TRUE(linhaNa(0, 35).startsWith(QStringLiteral("2:    117"))) << linhaNa(0, 35).toStdString();
    EXPECT_EQ(linhaNa(0, 36), QStringLiteral("28:A TRANSPORTAR....    30.362,85"));
    confereLinha(linhaNa(0, 42), "12:******", "1.234,50");
    confereLinha(linhaNa(0, 63), "144:007593", "");
    confereLinha(linhaNa(1, 3), "144:007593", "");
    EXPECT_EQ(linhaNa(1, 19), QStringLiteral("10:DE TRANSPORTE .....  30.362,85"));
    EXPECT_TRUE(linhaNa(1, 20).startsWith(QStringLiteral("2:    118"))) << linhaNa(1, 20).toStdString();
    confereLinha(linhaNa(1, 42), "138:1.234,50", "*");
    EXPECT_EQ(estado(a.seq).substr(0, 1), "I");

    Avulsa b = notaMirvosa(3521, 18);
    criaAvulsa(b);
    // Reopens the first note, so both notes of the next run are printed as new ones.
    executaSql("UPDATE velmo_mat.nota_saida SET situacao = 'G' WHERE sequencial_nota_saida = 3520");
    imprimeMirvosa({a.seq, b.seq});
    ASSERT_EQ(imp.Paginas().size(), 4u);
    // Sheets 0 and 2 are the first sheets of the two notes. Equal carries on both show that the
    // running total and the line position start again with each note; a total kept from the first
    // would make the second carry larger.
    for (std::size_t f : {0u, 2u}) {
        EXPECT_EQ(linhaNa(f, 36), QStringLiteral("28:A TRANSPORTAR....    30.362,85"));
        EXPECT_EQ(linhaNa(f + 1, 19), QStringLiteral("10:DE TRANSPORTE .....  30.362,85"));
    }
}

// Every product-block line spends its place: 20 rows of three description lines (60 lines) take
// four sheets (17, 16, 16 and 11 lines), none below 35 but the carry above the fixed blocks.
TEST_F(NotaAvulsaMirvosa, CadaLinhaDaDescricaoContaNaFolha) {
    Avulsa a = notaMirvosa(3522, 20);
    a.tamanhoDescricao = 120;
    criaAvulsa(a);
    imprimeMirvosa({a.seq});
    ASSERT_EQ(imp.Paginas().size(), 4u);
    for (std::size_t f = 0; f < 4; ++f) {
        SCOPED_TRACE(f);
        EXPECT_FALSE(abaixoDe(f, 35, 42));
        if (f < 3) EXPECT_TRUE(linhaNa(f, 36).startsWith(QStringLiteral("28:A TRANSPORTAR")));
        if (f > 0) EXPECT_TRUE(linhaNa(f, 19).startsWith(QStringLiteral("10:DE TRANSPORTE")));
    }
    // 17 + 16 + 16 lines before the last sheet: its 11 from 20 to 30.
    EXPECT_FALSE(linhaNa(3, 30).isEmpty());
    EXPECT_TRUE(linhaNa(3, 31).isEmpty());
}

TEST_F(NotaAvulsaMirvosa, ColunasObservacoesETransportadora) {
    // 300 characters with the line break. It is cut into pieces of 130 first and then split at the
    // break: the first piece holds 60 A, two break characters and 68 B, the next 130 B, the last
    // 40 B. That gives four printed lines, 20 to 23, with no carriage return among the texts.
    const std::string corpo = std::string(60, 'A') + "\r\n" + std::string(238, 'B');
    const std::string grupo(400, 'G');
    // Exactly five pieces of 79, so whether the fifth is printed depends on the line where the
    // text starts and nothing else.
    const std::string adicionais5(5 * 79, 'O');
    // The texts are std::string here because many are built at run time, and the table then owns
    // them for as long as the loop needs.
    struct Esperado {
        int linha;
        std::string contem, naoContem;
    };
    const struct {
        // `antes` is SQL run after the note is created and `depois` the SQL that undoes it.
        // Products, carriers and persons are shared by the following cases, so a change left in
        // place would alter their results. A row may list the same line more than once to check
        // several columns on it.
        const char* caso;
        const char* unidade;
        int tributacoes;
        std::string corpo, adicionais, antes, depois;
        std::vector<Esperado> linhas;
    } casos[] = {
        {"KG: quantity at 58, weight at 91", "KG", 1, "", "", "", "", {{19, "58:    002|", "94:"}, {19, "91:      10,500", ""}}},
        {"another unit: its quantity at 94", "UN", 1, "", "", "", "", {{19, "94:    002|", "58:"}, {19, "", "91:"}}},
        {"another unit, no quantity: neither", "UN", 1, "", "", "UPDATE velmo_mat.item_nota_servico SET quantidade = 0", "",
         {{19, "", "94:"}, {19, "", "58:"}, {19, "", "91:"}}},
        {"a 300-character body: three rows split at the carriage return", "KG", 1, corpo, "", "", "",
         {{20, "1:" + std::string(60, 'A'), "\r"}, {21, "1:" + std::string(68, 'B'), ""}, {22, "1:" + std::string(130, 'B'), ""},
          {23, "1:" + std::string(40, 'B'), ""}, {24, "", "1:"}}},
        {"a 400-character ICMS-group text: 152, 152 and 96 from 37", "KG", 1, "", "",
         "UPDATE velmo_ven.produto SET codigo_grupo_icms = 4601;"
         "INSERT INTO velmo_mat.estado (uf, codigo_regiao_uf) VALUES ('PR', 1) ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = 1;"
         "INSERT INTO velmo_ven.item_grupo_icms (codigo_grupo_icms, sequencial_categoria_pedido, destino, codigo_situacao_tributaria,"
         " observacao) VALUES (4601, 209, 1, '000', '" + grupo + "')",
         "DELETE FROM velmo_ven.item_grupo_icms",
         {{37, "1:" + std::string(152, 'G'), ""}, {38, "1:" + std::string(152, 'G'), ""}, {39, "1:" + std::string(96, 'G'), ""},
          {20, "", "G"}}},
        {"a carrier document \".\" prints as stored", "KG", 1, "", "", "UPDATE velmo_ven.transportadora SET cgc = '.'",
         "UPDATE velmo_ven.transportadora SET cgc = '44555666000172'", {{47, "128:.", "128:.-"}}},
        {"a legal-person carrier without digits prints as stored", "KG", 1, "", "",
         "UPDATE velmo_ven.entidade SET tipo_entidade = 'J' WHERE id_entidade = 4605; UPDATE velmo_ven.transportadora SET cgc = '.'",
         "UPDATE velmo_ven.entidade SET tipo_entidade = NULL WHERE id_entidade = 4605;"
         "UPDATE velmo_ven.transportadora SET cgc = '44555666000172'",
         {{47, "128:.", "128:.-"}}},
        {"a legal-person carrier: its CNPJ", "KG", 1, "", "", "UPDATE velmo_ven.entidade SET tipo_entidade = 'J' WHERE id_entidade = 4605",
         "UPDATE velmo_ven.entidade SET tipo_entidade = NULL WHERE id_entidade = 4605", {{47, "128:44.555.666/0001-72", ""}}},
        {"a natural-person carrier: its CPF", "KG", 1, "", "",
         "UPDATE velmo_ven.entidade SET tipo_entidade = 'F' WHERE id_entidade = 4605;"
         "UPDATE velmo_ven.transportadora SET cgc = '12345678901'",
         "UPDATE velmo_ven.entidade SET tipo_entidade = NULL WHERE id_entidade = 4605;"
         "UPDATE velmo_ven.transportadora SET cgc = '44555666000172'",
         {{47, "128:123.456.789-01", ""}}},
        {"tax rows: the heading on 54, the row on 55, the text below without accents", "KG", 1, "", "ENTREGA NA DOCA \xDA" "NICA", "", "",
         {{54, "2:Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota", ""}, {55, "2:   5101", ""},
          {56, "1:ENTREGA NA DOCA UNICA", ""}}},
        {"no tax rows: no heading, the text from 54 with its fifth piece on 58", "KG", 0, "", adicionais5, "", "",
         {{54, "1:" + std::string(79, 'O'), "Nat. Op."}, {58, "1:" + std::string(79, 'O'), ""}}},
        {"with a tax row the fifth piece would fall on 60: dropped", "KG", 1, "", adicionais5, "", "",
         {{59, "1:" + std::string(79, 'O'), ""}, {60, "", "1:O"}}},
    };
    int seq = 3523;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Avulsa a = notaMirvosa(seq++, 1);
        a.unidade = c.unidade;
        a.tributacoes = c.tributacoes;
        a.corpo = c.corpo.c_str();
        a.adicionais = c.adicionais.c_str();
        criaAvulsa(a);
        if (!c.antes.empty()) executaSql(c.antes);
        imprimeMirvosa({a.seq});
        // Undone before the checks, which read the printer's pages in memory and no longer need
        // the database.
        if (!c.depois.empty()) executaSql(c.depois);
        for (const Esperado& e : c.linhas) {
            SCOPED_TRACE(e.linha);
            // Matching is by substring, so the expected texts end in "|" or are long runs of a
            // letter where a shorter match would mean little. The check for no more than the
            // expected length is left to the line after.
            confereLinha(linha(e.linha), e.contem.c_str(), e.naoContem.c_str());
        }
        retira(a.seq);
    }
}

// Not confirmed: no job, no page, nothing written.
TEST_F(NotaAvulsaMirvosa, DialogoRecusadoNaoImprimeNemGrava) {
    Avulsa a = notaMirvosa(3540, 2);
    criaAvulsa(a);
    const std::string antes = sequencia(1);
    int trabalhos = 0;
    QObject::connect(&imp, &platform::print::DotMatrixPrinter::trabalhoTerminado, [&](int) { ++trabalhos; });
    imprimeMirvosa({a.seq}, false);
    EXPECT_EQ(trabalhos, 0);
    EXPECT_EQ(estado(a.seq), "G/7593/123-1,123-2");
    EXPECT_EQ(sequencia(1), antes);
}


namespace {

const char kAvulsaPalvint[] = "ex_impressao_nota_avulsa_palvint";

// The Palvint firm's forms after the print dialog; Palvint's notes' items are products (kind 'P').
class NotaAvulsaPalvint : public NotaAvulsa {
protected:
    // The region of the customer's state is set to 1 because the ICMS-group texts below are stored
    // with destination 1; without a matching region they would not be found.
    void SetUp() override {
        NotaAvulsa::SetUp();
        empresasDromesk();
        executaSql("INSERT INTO velmo_mat.estado (uf, codigo_regiao_uf) VALUES ('PR', 1)"
                   " ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = 1;");
    }
    Avulsa nota(int seq, int itens, int empresa = 1) {
        Avulsa a = notaDromesk(seq, itens);
        a.empresa = empresa;
        return a;
    }
    // Sets the kind after creation, since criaAvulsa leaves it unset. A null pointer stores SQL
    // NULL, which gives ordinary lines: they print without their numbers and add nothing to the
    // running total.
    void cria(const Avulsa& a, const char* tipo = "P") {
        criaAvulsa(a);
        executaSql("UPDATE velmo_mat.item_nota_servico SET tipo = " + std::string(tipo ? std::string("'") + tipo + "'" : "NULL") +
                   " WHERE sequencial_nota_saida = " + std::to_string(a.seq));
    }
    // ICMS-group texts: the i-th on the note's i-th product, under the regime when marked 1.
    void observacoesDeGrupo(std::initializer_list<std::pair<std::string, int>> textos) {
        executaSql("DELETE FROM velmo_ven.item_grupo_icms WHERE codigo_grupo_icms BETWEEN 4601 AND 4603;"
                   "UPDATE velmo_ven.produto SET codigo_grupo_icms = NULL WHERE codigo_produto BETWEEN 101 AND 103;");
        int k = 0;
        for (const auto& [texto, regime] : textos) {
            const std::string grupo = std::to_string(4601 + k);
            executaSql("UPDATE velmo_ven.produto SET codigo_grupo_icms = " + grupo + " WHERE codigo_produto = " + std::to_string(101 + k) +
                       "; INSERT INTO velmo_ven.item_grupo_icms (codigo_grupo_icms, sequencial_categoria_pedido, destino,"
                       " codigo_situacao_tributaria, observacao, regime_ricms_decreto_49113) VALUES (" + grupo + ", 209, 1, '000', '" +
                       texto + "', " + std::to_string(regime) + ");");
            ++k;
        }
    }
    // The notes through an export after the print dialog, answered `confirma`; `setups`: the
    // printer set-ups the jobs ask; `recusa`: a note refused with the message and the silent abort.
    void imprimeDialogo(const char* exportacao, std::initializer_list<int> notas, bool confirma, int setups = 0, bool recusa = false) {
        velmo::LimpaClausulaIn(0);
        for (int n : notas) velmo::InsereClausulaIn(0, (long long)n);
        script.ExpectPrint(confirma);
        for (int i = 0; i < setups; ++i) confirmaSetup(script);
        if (recusa)
            script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("A nota possui mais itens que o permitido!"), platform::ui::mbOK);
        QObject dono;
        bool abortou = false;
        try {
            velmo::ExecutaImpressao(velmo::TipoDocumento::NotaAvulsa, QString::fromLatin1(exportacao), &dono, &imp);
        } catch (const rtl::EAbort&) {
            abortou = true;
        }
        EXPECT_EQ(abortou, recusa);
        EXPECT_TRUE(script.Done());
    }
    void retira(int seq) {
        executaSql("UPDATE velmo_mat.nota_saida SET origem = 'A' WHERE sequencial_nota_saida = " + std::to_string(seq));
    }
    // The lines of a sheet that hold an item's code or description.
    std::vector<int> linhasDeItem(std::size_t folha) const {
        std::vector<int> l;
        for (const auto& c : imp.Paginas().at(folha).chamadas)
            if (c.linha >= 19 && c.linha <= 34 && (c.coluna == 2 || c.coluna == 6 || c.coluna == 12 || c.coluna == 22) &&
                std::find(l.begin(), l.end(), c.linha) == l.end())
                l.push_back(c.linha);
        return l;
    }
};

}  // namespace

// Palvint twelve item lines a sheet from 20 and Quimica thirteen, carried on 32 / 33 with the
// brought-forward line on 21 / 20 of the next sheet; company 6 through the Palvint export on Quimica.
TEST_F(NotaAvulsaPalvint, GabaritosETransporte) {
    const struct {
        const char* gabarito;
        int empresa, itens;
        int linhaTransporte, colunaNumero, linhaDe, linhaSeguinte, setups;
    } gabaritos[] = {{"palvint.dump", 1, 12, 0, 0, 0, 0, 1},
                     {"palvint_duas_folhas.dump", 1, 13, 32, 142, 21, 22, 1},
                     {"palvint_quimica.dump", 6, 13, 0, 0, 0, 0, 0},
                     {"palvint_quimica_duas_folhas.dump", 6, 14, 33, 142, 20, 21, 0}};
    int seq = 3550;
    for (const auto& g : gabaritos) {
        SCOPED_TRACE(g.gabarito);
        Avulsa a = nota(seq++, g.itens, g.empresa);
        a.corpo = "MERCADORIA COM INSPECAO FEDERAL";
        cria(a);
        imprimeDialogo(kAvulsaPalvint, {a.seq}, true, g.setups, false);
        ASSERT_EQ(imp.Paginas().size(), g.linhaTransporte ? 2u : 1u);
        confereGabarito(QString::fromLatin1(g.gabarito), imp.Dump(), QStringLiteral("nota_avulsa"));
        EXPECT_EQ(estado(a.seq).substr(0, 1), "I");
        if (g.linhaTransporte) {
            EXPECT_TRUE(linhaNa(0, g.linhaTransporte).startsWith(QStringLiteral("28:A TRANSPORTAR....    ")))
                << linhaNa(0, g.linhaTransporte).toStdString();
            EXPECT_TRUE(linhaNa(0, 62).contains(QStringLiteral("142:00456"))) << linhaNa(0, 62).toStdString();
            EXPECT_TRUE(linhaNa(1, g.linhaDe).startsWith(QStringLiteral("10:DE TRANSPORTE .....  ")))
                << linhaNa(1, g.linhaDe).toStdString();
            EXPECT_FALSE(linhaNa(1, g.linhaSeguinte).isEmpty());
            // Both labels with their column prefix are 24 characters long, so what is left from
            // there is the amount alone. The two sheets must agree on it.
            EXPECT_EQ(linhaNa(0, g.linhaTransporte).mid(24), linhaNa(1, g.linhaDe).mid(24));
        }
        retira(a.seq);
    }
}

// A note of 36 lines (12 products of three lines each) on sheets of 12, 11, 11 and 2, none below
// 32 on a continued sheet: the planned count no longer stops the breaks.
TEST_F(NotaAvulsaPalvint, QuebrasSemLimiteDeFolhas) {
    Avulsa a = nota(3555, 12);
    a.tamanhoDescricao = 100;
    cria(a);
    imprimeDialogo(kAvulsaPalvint, {a.seq}, true, 1);
    ASSERT_EQ(imp.Paginas().size(), 4u);
    const std::size_t esperadas[] = {12, 11, 11, 2};
    for (std::size_t f = 0; f < 4; ++f) {
        SCOPED_TRACE(f);
        std::vector<int> l = linhasDeItem(f);
        // The brought-forward line is no item line.
        if (f > 0) l.erase(std::remove(l.begin(), l.end(), 21), l.end());
        EXPECT_EQ(l.size(), esperadas[f]);
        for (int x : l) EXPECT_LE(x, 32);
    }
}

// Product lines against ordinary ones, the zero total, observations, classifications, the
// foreign customer.
TEST_F(NotaAvulsaPalvint, BlocosDaNotaPalvint) {
    // "Z" is the 451st character, one past what is printed, so finding it on the last line would
    // show that the text is not cut.
    const std::string d140(140, 'O'), d451 = std::string(450, 'P') + "Z";
    const std::string a70(70, 'A'), a71(71, 'A');
    struct Caso {
        const char* caso;
        Avulsa nota;
        const char* tipo;
        int linha;
        const char* contem;
        const char* naoContem;
    };
    // Builds a one-item note and applies the change given by the case. The note keeps pointers
    // into the strings above, which is why they are declared first and live to the end of the
    // test.
    auto com = [&](auto muda) {
        Avulsa a = nota(0, 1);
        muda(a);
        return a;
    };
    // A product's description prints in pieces of 40 up to 200 characters, five lines from 20 to
    // 24. From 201 on it switches to wide pieces of 140 and drops the numeric columns: 201 gives
    // 140 and 61.
    const Caso casos[] = {
        {"a 200-character product prints its numbers", com([](Avulsa& a) { a.tamanhoDescricao = 200; }), "P", 20, "120:", ""},
        {"and five lines", com([](Avulsa& a) { a.tamanhoDescricao = 200; }), "P", 24, "12:DDDD", ""},
        {"a 201-character one no number", com([](Avulsa& a) { a.tamanhoDescricao = 201; }), "P", 20, "12:DDDD", "120:"},
        {"and 140 and 61 characters", com([](Avulsa& a) { a.tamanhoDescricao = 201; }), "P", 21,
         "12:DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD", "12:DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD"},
        {"an item of another kind prints no number", nota(0, 1), nullptr, 20, "2:    101", "120:"},
        {"additional observations of 70 characters on one line", com([&](Avulsa& a) { a.adicionais = a70.c_str(); }), "P", 54, "",
         "2:A"},
        {"of 71 on two", com([&](Avulsa& a) { a.adicionais = a71.c_str(); }), "P", 54, "2:A", ""},
        {"with tax rows the heading on 50", nota(0, 1), "P", 50,
         "2:Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota", ""},
        {"nine classifications print eight", com([](Avulsa& a) { a.itens = 9; a.classificacoes = 9; }), "P", 58,
         "50:4608-02013008", "4609"},
        {"a foreign customer's document", com([](Avulsa& a) { a.cliente = 4603; }), "P", 12, "104:00.000.000/0000-00", ""},
        {"and registration", com([](Avulsa& a) { a.cliente = 4603; }), "P", 16, "106:ISENTO", ""},
        {"the freight always in its cell", com([](Avulsa& a) { a.tipoFrete = "C"; }), "P", 41, "12:45,80", ""},
    };
    int seq = 3556;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Avulsa a = c.nota;
        a.seq = seq++;
        cria(a, c.tipo);
        imprimeDialogo(kAvulsaPalvint, {a.seq}, true, 1);
        confereLinha(linhaNa(0, c.linha), c.contem, c.naoContem);
        retira(a.seq);
    }

    // ICMS-group texts from 32: 140 characters on two lines (139 and 1), nothing after the 450th;
    // a note that needs a fourth line is refused before its first sheet.
    observacoesDeGrupo({{d140, 0}});
    Avulsa a = nota(seq, 1);
    cria(a);
    imprimeDialogo(kAvulsaPalvint, {a.seq}, true, 1);
    EXPECT_EQ(linhaNa(0, 32), QStringLiteral("6:") + QString(139, QLatin1Char('O')));
    EXPECT_EQ(linhaNa(0, 33), QStringLiteral("6:O"));
    observacoesDeGrupo({{d451, 0}});
    imprimeDialogo(kAvulsaPalvint, {a.seq}, true, 1);
    EXPECT_FALSE(linhaNa(0, 34).contains(QLatin1Char('Z'))) << linhaNa(0, 34).toStdString();
    EXPECT_TRUE(linhaNa(0, 34).startsWith(QStringLiteral("6:PPP")));
    // Each text has 140 characters and so takes two lines. Together they need four, while the area
    // holds 32 to 34.
    observacoesDeGrupo({{d140, 0}, {std::string(139, 'Q') + "R", 0}});
    Avulsa b = nota(seq + 1, 2);
    cria(b);
    const std::size_t antes = imp.Paginas().size();
    imprimeDialogo(kAvulsaPalvint, {b.seq}, true, 1, true);
    EXPECT_EQ(estado(b.seq).substr(0, 1), "G");
    EXPECT_LE(imp.Paginas().size(), antes);
    EXPECT_TRUE(imp.Paginas().empty() || imp.Paginas()[0].chamadas.empty());

    // Tax rows beyond 51 and 52 would run into the additional observations: refused too.
    observacoesDeGrupo({});
    // Three tax rows from 51 would end on 53, where the additional text starts. The note is
    // refused although it has no such text: the rows are counted against the area, not against
    // what is really printed there.
    Avulsa t = nota(seq + 2, 1);
    t.tributacoes = 3;
    cria(t);
    imprimeDialogo(kAvulsaPalvint, {t.seq}, true, 1, true);
    EXPECT_EQ(estado(t.seq).substr(0, 1), "G");
}

// A break while the running total is 0 carries "0,00"; the brought-forward line waits for the
// first check that finds a positive total.
TEST_F(NotaAvulsaPalvint, TransporteDeTotalZero) {
    Avulsa a = nota(3560, 14);
    cria(a, nullptr);
    // The item keys are the note's key times 100 plus the order, so this makes the 14th item a
    // product and leaves the others without a kind.
    executaSql("UPDATE velmo_mat.item_nota_servico SET tipo = 'P' WHERE sequencial_item_nota_servico >= 3560 * 100 + 14");
    imprimeDialogo(kAvulsaPalvint, {a.seq}, true, 1);
    ASSERT_EQ(imp.Paginas().size(), 2u);
    EXPECT_EQ(linhaNa(0, 32), QStringLiteral("28:A TRANSPORTAR....    0,00"));
    // The 13th item (no value) on the next sheet, the 14th, a product, below it; then the
    // brought-forward line with its value.
    EXPECT_TRUE(linhaNa(1, 21).startsWith(QStringLiteral("2:    113"))) << linhaNa(1, 21).toStdString();
    EXPECT_TRUE(linhaNa(1, 22).startsWith(QStringLiteral("2:    114"))) << linhaNa(1, 22).toStdString();
    // The amount is the 14th item's own value, 198.45 * 14 = 2,778.30. The line is therefore
    // printed after that item and already includes it, not at the top of the sheet.
    EXPECT_EQ(linhaNa(1, 23), QStringLiteral("10:DE TRANSPORTE .....  2.778,30"));
}

// Quimica: the due dates after their label, and where the ICMS-group texts start after the items.
TEST_F(NotaAvulsaPalvint, QuimicaVencimentosEObservacoes) {
    // One due date follows the label directly, while several each get a " / " in front, the first
    // one too. The dates are 30, 60 and 90 days after 2027-01-01. Without titles the label still
    // prints.
    const struct {
        const char* caso;
        int titulos;
        const char* texto;
    } vencimentos[] = {{"one title", 1, "5:Data Vencimento: 31/01/2027"},
                       {"none", 0, "5:Data Vencimento: "},
                       {"several, in date order", 3, "5:Data Vencimento:  / 31/01/2027 / 02/03/2027 / 01/04/2027"}};
    int seq = 3561;
    for (const auto& v : vencimentos) {
        SCOPED_TRACE(v.caso);
        Avulsa a = nota(seq++, 1, 6);
        a.titulos = v.titulos;
        cria(a);
        imprimeDialogo(kAvulsaPalvint, {a.seq}, true);
        EXPECT_EQ(linhaNa(0, 56), QString::fromLatin1(v.texto));
        retira(a.seq);
    }
    // The regime's texts only for customers under it; the start one line below short items.
    observacoesDeGrupo({{"TEXTO COMUM", 0}, {"TEXTO DO REGIME", 1}});
    const struct {
        int itens, linha;
        bool regime;
        const char* texto;
    } inicios[] = {{1, 22, false, "6:TEXTO COMUM"}, {2, 23, true, "6:TEXTO COMUM"}, {3, 35, false, "6:TEXTO COMUM"}};
    for (const auto& i : inicios) {
        SCOPED_TRACE(i.itens);
        executaSql(std::string("UPDATE velmo_fin.cliente SET regime_ricms_decreto_49113 = ") + (i.regime ? "1" : "0") +
                   " WHERE codigo_cliente = 4601");
        Avulsa a = nota(seq++, i.itens, 6);
        cria(a);
        imprimeDialogo(kAvulsaPalvint, {a.seq}, true);
        EXPECT_EQ(linhaNa(0, i.linha), QString::fromLatin1(i.texto));
        EXPECT_EQ(linhaNa(0, i.linha + 1).contains(QStringLiteral("TEXTO DO REGIME")), i.regime);
        retira(a.seq);
    }
    // From 35 they print over the body observation, as the form has them: recorded as such.
    Avulsa c = nota(seq++, 3, 6);
    c.corpo = "ENTREGA";
    cria(c);
    imprimeDialogo(kAvulsaPalvint, {c.seq}, true);
    EXPECT_TRUE(sobreposto());
    retira(c.seq);
    // Additional observations that would reach the due-date line refuse the note before its sheet.
    const std::string longa(141, 'A');
    Avulsa d = nota(seq++, 1, 6);
    d.adicionais = longa.c_str();
    cria(d);
    imprimeDialogo(kAvulsaPalvint, {d.seq}, true, 0, true);
    EXPECT_EQ(estado(d.seq).substr(0, 1), "G");
}

// One dialog for the call: cancelled, nothing printed or written and a normal return; companies 1
// and 6 in one call on Palvint and Quimica, each its own job; an empty selection opens and closes
// Palvint's job; a note already printed prints again and writes nothing; company 6 on CP prints on CP.
TEST_F(NotaAvulsaPalvint, DialogoEDespacho) {
    cria(nota(3566, 2, 1));
    cria(nota(3567, 2, 6));
    int trabalhos = 0;
    QObject::connect(&imp, &platform::print::DotMatrixPrinter::trabalhoTerminado, [&](int) { ++trabalhos; });
    imprimeDialogo(kAvulsaPalvint, {3566, 3567}, false);
    EXPECT_EQ(trabalhos, 0);
    EXPECT_EQ(estado(3566).substr(0, 1), "G");
    EXPECT_EQ(estado(3567).substr(0, 1), "G");

    imprimeDialogo(kAvulsaPalvint, {3566, 3567}, true, 1);
    EXPECT_EQ(trabalhos, 2);
    // Each note had its own job, and the printer keeps the pages of the last one, hence one page
    // and not two.
    ASSERT_EQ(imp.Paginas().size(), 1u);
    EXPECT_TRUE(linha(4).contains(QStringLiteral("108:XX"))) << linha(4).toStdString();  // Quimica's, the last job
    EXPECT_EQ(estado(3566).substr(0, 1), "I");
    EXPECT_EQ(estado(3567).substr(0, 1), "I");

    // State and sequence in one text, compared again after the reprint, which must leave both as
    // they are.
    const std::string antes = estado(3566) + sequencia(1);
    imprimeDialogo(kAvulsaPalvint, {3566}, true, 1);
    EXPECT_EQ(imp.Paginas().size(), 1u);
    EXPECT_EQ(estado(3566) + sequencia(1), antes);

    imprimeDialogo(kAvulsaPalvint, {}, true, 1);
    // Two jobs from the first confirmed call, one from the reprint and one from the empty
    // selection.
    EXPECT_EQ(trabalhos, 4);
    EXPECT_TRUE(imp.Paginas().empty() || imp.Paginas()[0].chamadas.empty());

    // No set-up is queued, as this form asks none. The company of the note does not send it to
    // another form here, unlike with the export used above.
    imprimeDialogo(kAvulsaPalvintCP, {3567}, true);
    EXPECT_TRUE(linha(8).contains(QStringLiteral("102:XX"))) << linha(8).toStdString();
}

// PalvintCP's ICMS-group texts on 35 to 37: a note that needs a fourth line is refused before its
// first sheet, and nothing is written.
TEST_F(NotaAvulsaPalvint, PalvintCPRecusaObservacoesForaDaArea) {
    const std::string d300(300, 'O');
    observacoesDeGrupo({{d300, 0}});
    cria(nota(3568, 1));
    imprimeDialogo(kAvulsaPalvintCP, {3568}, true);
    EXPECT_EQ(linhaNa(0, 37), QStringLiteral("6:") + QString(2, QLatin1Char('O')));
    retira(3568);
    // The second text would start on a fourth line. It belongs to product 102, so the note needs
    // two items for it to be counted.
    observacoesDeGrupo({{d300, 0}, {"SEGUNDO TEXTO", 0}});
    cria(nota(3569, 2));
    imprimeDialogo(kAvulsaPalvintCP, {3569}, true, 0, true);
    EXPECT_EQ(estado(3569).substr(0, 1), "G");
    EXPECT_TRUE(imp.Paginas().empty() || imp.Paginas()[0].chamadas.empty());
}

namespace {

const char kAvulsaHaldrune[] = "ex_impressao_nota_avulsa_haldrune";
const char kAvulsaNurvesta[] = "ex_impressao_nota_avulsa_nurvesta";
const char kAvulsaNurvestaNorte[] = "ex_impressao_nota_avulsa_nurvestanorte";

// The numbered forms after the print dialog (keys 3800 to 3829): company 1's notes, numbered
// from its sequence row while "controla_formulario" is 0.
class NotaAvulsaNumerada : public NotaAvulsaMirvosa {
protected:
    void SetUp() override {
        NotaAvulsaMirvosa::SetUp();
        numeracao("0", 1234);
    }
    // Sets whether forms are controlled and the company's last number. The sequence row is deleted
    // first, and a negative value leaves it missing, for the case of a company without a sequence.
    // `controla` goes into the SQL as it is written.
    void numeracao(const char* controla, long long sequencia) {
        executaSql(std::string("UPDATE velmo.config_velmo SET controla_formulario = ") + controla +
                   "; DELETE FROM velmo_mat.nota_saida_sequencia WHERE codigo_empresa = 1");
        if (sequencia >= 0)
            executaSql("INSERT INTO velmo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, " +
                       std::to_string(sequencia) + ")");
    }
    // The clerk confirms the print dialog (or not); these forms ask nothing else.
    void imprimeNumerada(const char* exportacao, std::initializer_list<int> notas, bool confirma = true) {
        velmo::LimpaClausulaIn(0);
        for (int n : notas) velmo::InsereClausulaIn(0, (long long)n);
        script.ExpectPrint(confirma);
        QObject dono;
        velmo::ExecutaImpressao(velmo::TipoDocumento::NotaAvulsa, QString::fromLatin1(exportacao), &dono, &imp);
        EXPECT_TRUE(script.Done());
    }
    // Counts the advisory locks held in this database by any session. After a run it must be "0":
    // a lock left behind would make the next station wait for ever.
    std::string travas() {
        return valor("SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND database = "
                     "(SELECT oid FROM pg_database WHERE datname = current_database())");
    }
    // Statements of the last run whose text holds `trecho`.
    int comandos(const char* trecho) const {
        int n = 0;
        for (const QString& t : db->log().statements()) n += t.contains(QLatin1String(trecho)) ? 1 : 0;
        return n;
    }
    // The font options of the call that printed `texto` on a line of a sheet (-1: none).
    int opcoes(std::size_t folha, int l, const QString& texto) const {
        for (const auto& c : imp.Paginas().at(folha).chamadas)
            if (c.linha == l && c.texto == texto) return int(c.opcoes);
        return -1;
    }
    // Makes the closing of one note fail, through a trigger that raises an error when that row is
    // updated, or removes the trigger again. It uses an administrator's connection of its own,
    // apart from the one the forms print on. Everything from "dbname=" to the end of the
    // connection text is replaced, so that entry has to be the last one there.
    void falhaAoFechar(int seq, bool cria) {
        std::string admin = testdb::adminConninfo();
        admin.replace(admin.find("dbname="), std::string::npos, "dbname=" + valor("SELECT current_database()"));
        PGconn* a = PQconnectdb(admin.c_str());
        PGresult* r = PQexec(a, cria ? ("CREATE FUNCTION velmo_mat.falha_teste() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
                                        " IF NEW.sequencial_nota_saida = " + std::to_string(seq) +
                                        " THEN RAISE EXCEPTION 'falha injetada'; END IF; RETURN NEW; END $$;"
                                        "CREATE TRIGGER falha_teste BEFORE UPDATE ON velmo_mat.nota_saida FOR EACH ROW"
                                        " EXECUTE FUNCTION velmo_mat.falha_teste()").c_str()
                                     : "DROP TRIGGER falha_teste ON velmo_mat.nota_saida");
        EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
        PQclear(r);
        PQfinish(a);
    }
};

}  // namespace

// One more line than a sheet holds: the carry below the last line with the masked boxes and the
// number in the footer, the header again (the registration asked again), the brought-forward
// line and the last line. Each form takes the company's next form number and closes the note
// with it; the time is the server's.
TEST_F(NotaAvulsaNumerada, GabaritosDasFolhasContinuadas) {
    // Fixes the database clock for this session, so that the printed time is 14:37 on both sheets
    // and the stored pages stay equal from run to run.
    executaSql("SET velmo.sysdate_fixed = '2026-12-15 14:37:00'");
    const struct {
        const char* exportacao;
        const char* gabarito;
        int itens, ultimaDaFolha, linhaTrazido;
        const char* numero;
        int linhaNumero, colunaNumero;
        const char* transportado;
    } casos[] = {
        {kAvulsaHaldrune, "haldrune_15.dump", 15, 33, 20, "001235", 4, 86, "20.837,25"},
        {kAvulsaNurvesta, "nurvesta_15.dump", 15, 32, 19, "001235", 3, 86, "20.837,25"},
        {kAvulsaNurvestaNorte, "nurvestanorte_12.dump", 12, 32, 22, "001235", 2, 88, "13.097,70"},
    };
    int seq = 3800;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.exportacao);
        // Each form starts from 1234 again, so the same number 1235 can be expected of all three.
        numeracao("0", 1234);
        Avulsa a = notaDromesk(seq++, c.itens);
        criaAvulsa(a);
        db->log().clear();
        imprimeNumerada(c.exportacao, {a.seq});
        ASSERT_EQ(imp.Paginas().size(), 2u);
        confereGabarito(QString::fromLatin1(c.gabarito), imp.Dump(), QStringLiteral("nota_avulsa"));
        EXPECT_EQ(linhaNa(0, c.ultimaDaFolha + 1), QStringLiteral("28:A TRANSPORTAR....    ") + QString::fromLatin1(c.transportado));
        EXPECT_TRUE(linhaNa(0, c.ultimaDaFolha).startsWith(QStringLiteral("1:  %1").arg(100 + c.itens - 1))) << linhaNa(0, c.ultimaDaFolha).toStdString();
        EXPECT_TRUE(linhaNa(1, c.linhaTrazido).startsWith(QStringLiteral("10:DE TRANSPORTE .....  "))) << linhaNa(1, c.linhaTrazido).toStdString();
        EXPECT_TRUE(linhaNa(1, c.linhaTrazido + 1).startsWith(QStringLiteral("1:  %1").arg(100 + c.itens)));
        for (std::size_t f : {0u, 1u}) {
            confereLinha(linhaNa(f, c.linhaNumero), (std::to_string(c.colunaNumero) + ":" + c.numero).c_str(), "");
            confereLinha(linhaNa(f, 61 + (c.exportacao == kAvulsaHaldrune ? 2 : 0)), (std::string("86:") + c.numero).c_str(), "");
        }
        // The masked boxes on the sheet that continues, the real totals on the last.
        confereLinha(linhaNa(0, c.exportacao == kAvulsaHaldrune ? 42 : c.exportacao == kAvulsaNurvesta ? 41 : 40), "******", "1.234,50");
        confereLinha(linhaNa(1, c.exportacao == kAvulsaHaldrune ? 42 : c.exportacao == kAvulsaNurvesta ? 41 : 40), "82:1.234,50", "*");
        // The registration is asked of the database at every print of the header.
        EXPECT_EQ(comandos("formata_rg_inscricao"), 2);
        if (c.exportacao != kAvulsaHaldrune) {
            EXPECT_EQ(linhaNa(0, 14).right(8), QStringLiteral("86:14:37"));
            EXPECT_EQ(linhaNa(1, 14).right(8), QStringLiteral("86:14:37"));
        }
        // The drawn number replaces the note's own 4567 in the note and in its titles. Number,
        // titles and sequence must agree, and neither lock nor transaction may stay open.
        EXPECT_EQ(estado(a.seq), "I/1235/1235-1,1235-2");
        EXPECT_EQ(sequencia(1), "1235");
        EXPECT_EQ(travas(), "0");
        EXPECT_FALSE(db->inTransaction());
        retira(a.seq);
    }
}

// A note addressed to a rural property: Haldrune prints the property's name and district, Nurvesta
// its address and no district. Two notes in one run: the second starts its sheets afresh.
TEST_F(NotaAvulsaNumerada, PropriedadeRuralEDuasNotas) {
    executaSql("INSERT INTO velmo_pec.propriedade_rural (id_propriedade_rural, descricao, cep, endereco, numero, bairro)"
               " VALUES (3801, 'FAZENDA SANTA RITA', '87500-000', 'ESTRADA DO BARREIRO', 'KM 12', 'ZONA RURAL');"
               // The note's key to the property is checked against the delivery orders' table.
               "INSERT INTO velmo_coop.propriedade_rural (id_propriedade_rural, nome) VALUES (3801, 'FAZENDA SANTA RITA')");
    // "AV BRASIL" and "CENTRO" are the customer's own address and district. They must not appear
    // when the note goes to a property, not even where the form prints no district at all.
    const struct {
        const char* exportacao;
        int linha;
        const char* endereco;
        const char* bairro;
    } casos[] = {{kAvulsaHaldrune, 14, "2:FAZENDA SANTA RITA", "52:ZONA RURAL"},
                 {kAvulsaNurvesta, 13, "2:ESTRADA DO BARREIRO KM 12", ""}};
    int seq = 3820;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.exportacao);
        Avulsa a = notaDromesk(seq++, 1);
        criaAvulsa(a);
        executaSql("UPDATE velmo_mat.nota_saida SET id_propriedade_rural = 3801 WHERE sequencial_nota_saida = " + std::to_string(a.seq));
        imprimeNumerada(c.exportacao, {a.seq});
        confereLinha(linha(c.linha), c.endereco, "AV BRASIL");
        if (*c.bairro) confereLinha(linha(c.linha), c.bairro, "CENTRO");
        else confereLinha(linha(c.linha), "", "CENTRO");
        retira(a.seq);
    }
    // Puts the sequence back, since the two notes above have drawn numbers. The next two must take
    // 1235 and 1236, one for each note and not one for each sheet.
    numeracao("0", 1234);
    Avulsa a = notaDromesk(seq++, 15), b = notaDromesk(seq++, 15);
    criaAvulsa(a);
    criaAvulsa(b);
    imprimeNumerada(kAvulsaHaldrune, {a.seq, b.seq});
    ASSERT_EQ(imp.Paginas().size(), 4u);
    // Sheets 0 and 2 open the two notes. The second must start at item 101 with its own running
    // total and carry the same 20.837,25.
    for (std::size_t f : {0u, 2u}) {
        EXPECT_EQ(linhaNa(f, 34), QStringLiteral("28:A TRANSPORTAR....    20.837,25"));
        EXPECT_TRUE(linhaNa(f, 20).startsWith(QStringLiteral("1:  101"))) << linhaNa(f, 20).toStdString();
        EXPECT_EQ(linhaNa(f + 1, 20), QStringLiteral("10:DE TRANSPORTE .....  20.837,25"));
    }
    EXPECT_EQ(linhaNa(0, 4), QStringLiteral("60:XX|86:001235"));
    EXPECT_EQ(linhaNa(2, 4), QStringLiteral("60:XX|86:001236"));
    EXPECT_EQ(sequencia(1), "1236");
}

// A sheet's worth of lines fits on one sheet with no carry. A carry of zero still prints on
// Haldrune's form; the brought-forward line then waits for the line whose amount makes the total
// positive and prints below it.
TEST_F(NotaAvulsaNumerada, FolhaCheiaETransporteZero) {
    const struct {
        const char* exportacao;
        int itens, ultima;
    } casos[] = {{kAvulsaHaldrune, 14, 33}, {kAvulsaNurvesta, 14, 32}, {kAvulsaNurvestaNorte, 11, 32}};
    int seq = 3824;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.exportacao);
        Avulsa a = notaDromesk(seq++, c.itens);
        criaAvulsa(a);
        imprimeNumerada(c.exportacao, {a.seq});
        ASSERT_EQ(imp.Paginas().size(), 1u);
        EXPECT_TRUE(linha(c.ultima).startsWith(QStringLiteral("1:  %1").arg(100 + c.itens))) << linha(c.ultima).toStdString();
        EXPECT_FALSE(imp.Dump().contains(QStringLiteral("A TRANSPORTAR")));
        retira(a.seq);
    }
    Avulsa a = notaDromesk(seq++, 16);
    criaAvulsa(a);
    // The first fourteen items lose their value, so the total is zero at the break. Item 15 makes
    // it 198.45 * 15 = 2,976.75, and the brought-forward line follows on 21, with item 16 on 22.
    executaSql("UPDATE velmo_mat.item_nota_servico SET valor_total = 0 WHERE sequencial_nota_saida = " + std::to_string(a.seq) +
               " AND sequencial_item_nota_servico <= " + std::to_string(a.seq * 100 + 14));
    imprimeNumerada(kAvulsaHaldrune, {a.seq});
    ASSERT_EQ(imp.Paginas().size(), 2u);
    EXPECT_EQ(linhaNa(0, 34), QStringLiteral("28:A TRANSPORTAR....    0,00"));
    EXPECT_TRUE(linhaNa(1, 20).startsWith(QStringLiteral("1:  115"))) << linhaNa(1, 20).toStdString();
    EXPECT_EQ(linhaNa(1, 21), QStringLiteral("10:DE TRANSPORTE .....  2.976,75"));
    EXPECT_TRUE(linhaNa(1, 22).startsWith(QStringLiteral("1:  116"))) << linhaNa(1, 22).toStdString();
}

// Which number a note prints and what its closing writes, on Haldrune's form.
TEST_F(NotaAvulsaNumerada, NumeroDoFormularioOuOGravado) {
    // `sorteios` is how often the number function may be called. It is 1 for a new note with form
    // numbers, and 0 for a reprint, for controlled forms and for a cancelled dialog, which must
    // not use up a number.
    const struct {
        const char* caso;
        const char* controla;
        const char* situacao;
        bool confirma;
        const char* impresso;  // null: no job
        const char* depois;
        const char* sequencia;
        int sorteios;
    } casos[] = {
        {"form numbers, unprinted: the next one, stored on the note, its titles and the sequence", "0", "G", true, "001235",
         "I/1235/1235-1,1235-2", "1235", 1},
        {"form numbers, printed before: its own number, no lock, nothing written", "0", "I", true, "004567", "I/4567/123-1,123-2",
         "1234", 0},
        {"the forms not controlled: its own number, written back and the sequence raised to it", "1", "G", true, "004567",
         "I/4567/4567-1,4567-2", "4567", 0},
        {"no configuration row: as not controlled", "NULL", "G", true, "004567", "I/4567/4567-1,4567-2", "4567", 0},
        {"the print dialog cancelled: no job, no query, nothing written", "0", "G", false, nullptr, "G/4567/123-1,123-2", "1234", 0},
    };
    int seq = 3803;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const bool semConfiguracao = std::string(c.controla) == "NULL";
        numeracao(semConfiguracao ? "0" : c.controla, 1234);
        // Saves the configuration in a temporary table and empties the real one; the last line of
        // the loop puts it back. Without that, every later case would run as not controlled.
        if (semConfiguracao)
            executaSql("CREATE TEMP TABLE config_salva AS SELECT * FROM velmo.config_velmo; DELETE FROM velmo.config_velmo");
        Avulsa a = notaDromesk(seq++, 2);
        a.situacao = c.situacao;
        criaAvulsa(a);
        int trabalhos = 0;
        // The counter is local to this pass of the loop, so its connection is cut right after
        // printing, before the variable goes out of scope.
        auto conexao = QObject::connect(&imp, &platform::print::DotMatrixPrinter::trabalhoTerminado, [&](int) { ++trabalhos; });
        db->log().clear();
        imprimeNumerada(kAvulsaHaldrune, {a.seq}, c.confirma);
        QObject::disconnect(conexao);
        EXPECT_EQ(trabalhos, c.impresso ? 1 : 0);
        if (c.impresso) EXPECT_EQ(linhaNa(0, 4), QStringLiteral("60:XX|86:") + QString::fromLatin1(c.impresso));
        // Cancelling must come before any query on the notes, so not one statement may name them.
        if (!c.confirma) EXPECT_EQ(comandos("nota_saida"), 0);
        EXPECT_EQ(comandos("proximo_numero_nota"), c.sorteios);
        EXPECT_EQ(estado(a.seq), c.depois);
        EXPECT_EQ(sequencia(1), c.sequencia);
        EXPECT_EQ(travas(), "0");
        retira(a.seq);
        if (semConfiguracao) executaSql("INSERT INTO velmo.config_velmo SELECT * FROM config_salva; DROP TABLE config_salva");
    }
}

// Nurvesta skips a number whose last six digits are zeros and prints the last six of a longer
// one in the page's pitch; Norte takes it and prints it whole. A number of six digits prints in
// the normal font on Nurvesta.
TEST_F(NotaAvulsaNumerada, NumerosDeMaisDeSeisDigitos) {
    const struct {
        const char* exportacao;
        long long sequencia;
        const char* numero;
        int linha, coluna;
        unsigned fonte;
        const char* gravado;
    } casos[] = {
        {kAvulsaNurvesta, 999999, "000001", 3, 86, 0, "1000001"},
        {kAvulsaNurvestaNorte, 999999, "1000000", 2, 88, 0, "1000000"},
        {kAvulsaNurvesta, 1234, "001235", 3, 86, platform::print::Fonte::normal, "1235"},
    };
    int seq = 3808;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.exportacao);
        SCOPED_TRACE(c.numero);
        numeracao("0", c.sequencia);
        Avulsa a = notaDromesk(seq++, 1);
        criaAvulsa(a);
        imprimeNumerada(c.exportacao, {a.seq});
        // The same font is expected in the header and in the footer on 61. The 0 stands for a text
        // printed without font options.
        EXPECT_EQ(opcoes(0, c.linha, QString::fromLatin1(c.numero)), int(c.fonte));
        EXPECT_EQ(opcoes(0, 61, QString::fromLatin1(c.numero)), int(c.fonte));
        EXPECT_EQ(valor("SELECT CAST(nota_saida AS text) FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = " + std::to_string(a.seq)),
                  c.gravado);
        EXPECT_EQ(sequencia(1), c.gravado);
        retira(a.seq);
    }
}

// The observations below the items and the additional ones, on Nurvesta's form.
TEST_F(NotaAvulsaNumerada, ObservacoesDaNurvesta) {
    const std::string corpo(200, 'C'), adicionais42(42, 'A');
    const struct {
        const char* caso;
        std::string corpo;
        const char* adicionais;
        std::vector<std::pair<int, std::string>> linhas;  // "": nothing on the line
    } casos[] = {
        {"no additional observations: nothing on 53 to 56", "", nullptr, {{53, ""}, {54, ""}, {55, ""}, {56, ""}}},
        {"42 characters: one line", "", adicionais42.c_str(), {{53, "1:" + adicionais42}, {54, ""}}},
        {"a body observation of 200 characters: three lines", corpo, "",
         {{34, "7:" + std::string(90, 'C')}, {35, "7:" + std::string(90, 'C')}, {36, "7:" + std::string(20, 'C')}, {37, ""}}},
    };
    int seq = 3811;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Avulsa a = notaDromesk(seq++, 1);
        a.corpo = c.corpo.c_str();
        // A null pointer becomes an empty text, which criaAvulsa then stores as NULL.
        a.adicionais = c.adicionais ? c.adicionais : "";
        criaAvulsa(a);
        imprimeNumerada(kAvulsaNurvesta, {a.seq});
        for (const auto& [l, texto] : c.linhas) EXPECT_EQ(linha(l).toStdString(), texto) << l;
        retira(a.seq);
    }
}

// Every product-block line spends its place: 20 rows of three description lines (60 lines) take
// five sheets (14, then 13 and the brought-forward line), none below the item area but the carry.
// Haldrune's fourteenth line shares line 33 with the body observation's first, as its form has it.
TEST_F(NotaAvulsaNumerada, CadaLinhaDaDescricaoContaNaFolha) {
    const struct {
        const char* exportacao;
        int ultima, primeiraFixa;
    } casos[] = {{kAvulsaHaldrune, 33, 42}, {kAvulsaNurvesta, 32, 41}};
    int seq = 3814;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.exportacao);
        Avulsa a = notaDromesk(seq++, 20);
        a.tamanhoDescricao = 120;
        criaAvulsa(a);
        imprimeNumerada(c.exportacao, {a.seq});
        ASSERT_EQ(imp.Paginas().size(), 5u);
        for (std::size_t f = 0; f < 5; ++f) {
            SCOPED_TRACE(f);
            EXPECT_FALSE(abaixoDe(f, c.ultima, c.primeiraFixa));
            if (f < 4) EXPECT_TRUE(linhaNa(f, c.ultima + 1).startsWith(QStringLiteral("28:A TRANSPORTAR")));
            if (f > 0) EXPECT_TRUE(linhaNa(f, c.ultima - 13).startsWith(QStringLiteral("10:DE TRANSPORTE")));
        }
        retira(a.seq);
    }
    // Fourteen items fill the body down to 33, where the body observation also starts. The form
    // prints both at column 7, and the overprint is expected.
    Avulsa a = notaDromesk(seq++, 14);
    a.corpo = "ENTREGA NA DOCA 3";
    criaAvulsa(a);
    imprimeNumerada(kAvulsaHaldrune, {a.seq});
    ASSERT_EQ(imp.Paginas().size(), 1u);
    confereLinha(linha(33), "7:CORTE BOVINO RESFRIADO 14", "");
    confereLinha(linha(33), "7:ENTREGA NA DOCA 3", "");
    EXPECT_TRUE(sobreposto());
}

// Two stations number Haldrune notes of one company: the second waits at the form lock until the
// first commits and takes the number after the first's. A failure after the draw leaves no lock
// and gives the number back; a company without a sequence row is refused before anything is drawn.
TEST_F(NotaAvulsaNumerada, DuasEstacoesFalhaESemSequencia) {
    Avulsa a = notaDromesk(3817, 2);
    criaAvulsa(a);
    // Another session draws a number for the company while this note is being printed. It must get
    // 1235 and this note 1236: both reading the same sequence value would give two notes one
    // number.
    const OutraEstacao outra = numeraEmOutraEstacao(1, [&] { imprimeNumerada(kAvulsaHaldrune, {a.seq}); });
    EXPECT_TRUE(outra.esperou);
    EXPECT_EQ(outra.numero, "1235");
    EXPECT_EQ(linhaNa(0, 4), QStringLiteral("60:XX|86:001236"));
    EXPECT_EQ(estado(a.seq), "I/1236/1236-1,1236-2");
    EXPECT_EQ(sequencia(1), "1236");

    Avulsa f = notaDromesk(3818, 2);
    criaAvulsa(f);
    // The failure comes when the note's row is updated, after its number was drawn. Undoing the
    // transaction has to take back the number, the titles and the lock together.
    falhaAoFechar(f.seq, true);
    EXPECT_THROW(imprimeNumerada(kAvulsaHaldrune, {f.seq}), platform::db::DbError);
    EXPECT_EQ(estado(f.seq), "G/4567/123-1,123-2");
    EXPECT_EQ(sequencia(1), "1236");
    EXPECT_EQ(travas(), "0");
    EXPECT_FALSE(db->inTransaction());
    falhaAoFechar(f.seq, false);
    imprimeNumerada(kAvulsaHaldrune, {f.seq});
    // The same note now prints with 1237, the number the failed run had drawn, so no gap is left
    // in the sequence.
    EXPECT_EQ(estado(f.seq), "I/1237/1237-1,1237-2");

    Avulsa g = notaDromesk(3819, 2);
    criaAvulsa(g);
    // Removes the sequence row. The refusal must not create one, as the last check of the test
    // shows, and no job may start.
    numeracao("0", -1);
    velmo::LimpaClausulaIn(0);
    velmo::InsereClausulaIn(0, (long long)g.seq);
    script.ExpectPrint(true);
    script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("A empresa 1 não tem sequência de notas cadastrada: nada foi impresso."),
                  platform::ui::mbOK);
    QObject dono;
    int trabalhos = 0;
    QObject::connect(&imp, &platform::print::DotMatrixPrinter::trabalhoTerminado, [&](int) { ++trabalhos; });
    EXPECT_THROW(velmo::ExecutaImpressao(velmo::TipoDocumento::NotaAvulsa, QString::fromLatin1(kAvulsaNurvesta), &dono, &imp),
                 rtl::EAbort);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(trabalhos, 0);
    EXPECT_EQ(estado(g.seq), "G/4567/123-1,123-2");
    EXPECT_EQ(valor("SELECT count(*) FROM velmo_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), "0");
}

namespace {

const char kAvulsaWeskal[] = "ex_impressao_nota_avulsa_weskal";

// Weskal's form (keys 3950 to 3979): after the print dialog, always in the preview, whose print
// button the clerk presses or not.
class NotaAvulsaWeskal : public NotaAvulsaNumerada {
protected:
    // Queues the preview only after a confirmed dialog, as no job exists otherwise. The handler
    // runs later, inside the print call, so it keeps its own copy of `envia`. The print button
    // sends the job, and the other button leaves the preview without printing.
    void imprimeWeskal(std::initializer_list<int> notas, bool confirma = true, bool envia = true) {
        velmo::LimpaClausulaIn(0);
        for (int n : notas) velmo::InsereClausulaIn(0, (long long)n);
        script.ExpectPrint(confirma);
        if (confirma)
            script.ExpectModal(QStringLiteral("PreviewImpressora"), [envia](platform::ui::Form& f) {
                auto& p = static_cast<platform::print::PreviewImpressoraMatricial&>(f);
                (envia ? p.B_Imprime : p.B_Sair)->Press();
            });
        QObject dono;
        velmo::ExecutaImpressao(velmo::TipoDocumento::NotaAvulsa, QString::fromLatin1(kAvulsaWeskal), &dono, &imp);
        EXPECT_TRUE(script.Done());
    }
    // Replaces the company's row, so a test can call it again with other values. The arguments are
    // SQL text, written into the statement as they are.
    void parametros(int empresa, const char* tipo, const char* ipi, const char* percentual, const char* frete) {
        executaSql("DELETE FROM velmo_ven.parametros WHERE codigo_empresa = " + std::to_string(empresa) +
                   "; INSERT INTO velmo_ven.parametros (codigo_empresa, imprime_tipo_nota, imprime_ipi_nota, percentual_base,"
                   " imprime_frete_nota) VALUES (" + std::to_string(empresa) + ", " + tipo + ", " + ipi + ", " + percentual + ", " +
                   frete + ")");
    }
};

}  // namespace

// One sheet of 14 item lines, and 15: the carry on 42 with the masked boxes and the number in the
// stub, the whole header again, the brought-forward line on 27 and the 15th line on 28. 27 lines
// fill two sheets (14 and 13); the third holds the header, the brought-forward line and the
// blocks below the items. Each note takes the company's next form number and is closed with it.
TEST_F(NotaAvulsaWeskal, GabaritosEFolhasContinuadas) {
    parametros(1, "1", "1", "0", "0");
    const struct {
        int itens;
        const char* gabarito;  // null: no golden page
        std::size_t folhas;
    } casos[] = {{14, "weskal_14.dump", 1}, {15, "weskal_15.dump", 2}, {27, nullptr, 3}};
    int seq = 3950;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.itens);
        numeracao("0", 1234);
        Avulsa a = notaDromesk(seq++, c.itens);
        criaAvulsa(a);
        imprimeWeskal({a.seq});
        ASSERT_EQ(imp.Paginas().size(), c.folhas);
        EXPECT_TRUE(imp.Enviado());
        if (c.gabarito) confereGabarito(QString::fromLatin1(c.gabarito), imp.Dump(), QStringLiteral("nota_avulsa"));
        // These checks hold for every sheet of the note: the full header with the same number, and
        // the stub with that number in expanded type. The totals are real on the last sheet and
        // masked on the others.
        for (std::size_t f = 0; f < c.folhas; ++f) {
            EXPECT_EQ(linhaNa(f, 7), QStringLiteral("148:001235"));
            EXPECT_EQ(linhaNa(f, 8), QStringLiteral("105:XX"));
            EXPECT_EQ(linhaNa(f, 68), QStringLiteral("107:001235"));
            EXPECT_EQ(opcoes(f, 68, QStringLiteral("001235")), int(platform::print::Fonte::expandido));
            const bool ultima = f + 1 == c.folhas;
            confereLinha(linhaNa(f, 45), ultima ? "26:1.234,50" : "26:******", ultima ? "*" : "1.234,50");
            if (f > 0) EXPECT_TRUE(linhaNa(f, 27).startsWith(QStringLiteral("10:DE TRANSPORTE .....  "))) << linhaNa(f, 27).toStdString();
        }
        EXPECT_TRUE(linhaNa(0, 41).startsWith(QStringLiteral("5:     114"))) << linhaNa(0, 41).toStdString();
        if (c.itens == 14) EXPECT_FALSE(imp.Dump().contains(QStringLiteral("A TRANSPORTAR")));
        if (c.itens >= 15) {
            EXPECT_EQ(linhaNa(0, 42), QStringLiteral("28:A TRANSPORTAR....    20.837,25"));
            EXPECT_TRUE(linhaNa(1, 28).startsWith(QStringLiteral("5:     115"))) << linhaNa(1, 28).toStdString();
        }
        if (c.itens == 27) {
            EXPECT_TRUE(linhaNa(1, 40).startsWith(QStringLiteral("5:     127"))) << linhaNa(1, 40).toStdString();
            EXPECT_TRUE(linhaNa(1, 41).startsWith(QStringLiteral("28:A TRANSPORTAR....    "))) << linhaNa(1, 41).toStdString();
            // With 27 items the second sheet is already full when the last one is printed, so the
            // form still breaks. The third sheet has an empty item area, but it is the one with
            // the real totals and the tax block.
            for (int l = 28; l <= 42; ++l) EXPECT_EQ(linhaNa(2, l), QString()) << l;
            EXPECT_TRUE(linhaNa(2, 57).startsWith(QStringLiteral("10:Nat. Op.")));
        }
        EXPECT_EQ(estado(a.seq), "I/1235/1235-1,1235-2");
        EXPECT_EQ(sequencia(1), "1235");
        EXPECT_EQ(travas(), "0");
        EXPECT_FALSE(db->inTransaction());
        retira(a.seq);
    }
}

// Which number a note prints and what is written, by form control, the note's state and the
// clerk's answers to the print dialog and the preview.
TEST_F(NotaAvulsaWeskal, NumeracaoPreviaEDialogo) {
    // `confirma` answers the print dialog and `envia` the preview. Leaving the preview without
    // printing still ends a job with the number 001235 on its page, but nothing may be stored, so
    // the same number goes to the next note.
    const struct {
        const char* caso;
        const char* controla;
        const char* situacao;
        bool confirma, envia;
        const char* impresso;  // null: no job
        const char* depois;
        const char* sequencia;
    } casos[] = {
        {"form control off: the next number, stored in the note, its titles and the sequence", "0", "G", true, true, "001235",
         "I/1235/1235-1,1235-2", "1235"},
        {"a reprint keeps its number and writes nothing", "0", "I", true, true, "004567", "I/4567/123-1,123-2", "1234"},
        {"form control on: the stored number; a lower one leaves the sequence", "1", "G", true, true, "004567",
         "I/4567/4567-1,4567-2", "9000"},
        {"the preview closed unprinted: nothing stored, the number free again", "0", "G", true, false, "001235",
         "G/4567/123-1,123-2", "1234"},
        {"the print dialog cancelled: no job, no lock, no write", "0", "G", false, false, nullptr, "G/4567/123-1,123-2", "1234"},
    };
    int seq = 3955;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // With controlled forms the sequence is set to 9000, above the note's 4567, so that a
        // closing that lowered it would show.
        numeracao(c.controla, std::string(c.controla) == "1" ? 9000 : 1234);
        Avulsa a = notaDromesk(seq++, 2);
        a.situacao = c.situacao;
        criaAvulsa(a);
        int trabalhos = 0;
        auto conexao = QObject::connect(&imp, &platform::print::DotMatrixPrinter::trabalhoTerminado, [&](int) { ++trabalhos; });
        db->log().clear();
        imprimeWeskal({a.seq}, c.confirma, c.envia);
        QObject::disconnect(conexao);
        EXPECT_EQ(trabalhos, c.impresso ? 1 : 0);
        if (c.impresso) EXPECT_EQ(linhaNa(0, 7), QStringLiteral("148:") + QString::fromLatin1(c.impresso));
        if (!c.confirma) EXPECT_EQ(comandos("nota_saida"), 0);
        // Nothing was sent, so no transaction may be committed. A rollback is what frees the
        // number and the lock.
        if (!c.envia) EXPECT_EQ(comandos("COMMIT"), 0);
        EXPECT_EQ(estado(a.seq), c.depois);
        EXPECT_EQ(sequencia(1), c.sequencia);
        EXPECT_EQ(travas(), "0");
        EXPECT_FALSE(db->inTransaction());
        retira(a.seq);
    }
    // Two new notes of one company in one run: + 1 and + 2.
    numeracao("0", 1234);
    // Two notes in one run and one preview: the second draw must already see the first, though
    // both belong to the same call.
    Avulsa a = notaDromesk(seq++, 1), b = notaDromesk(seq++, 1);
    criaAvulsa(a);
    criaAvulsa(b);
    imprimeWeskal({a.seq, b.seq});
    EXPECT_EQ(estado(a.seq), "I/1235/1235-1,1235-2");
    EXPECT_EQ(estado(b.seq), "I/1236/1236-1,1236-2");
    EXPECT_EQ(sequencia(1), "1236");
}

// A second station printing the company's notes waits at the form lock and takes the next
// number; a company without a sequence row is refused before anything is drawn.
TEST_F(NotaAvulsaWeskal, DuasEstacoesESemSequencia) {
    Avulsa a = notaDromesk(3962, 2);
    criaAvulsa(a);
    const OutraEstacao outra = numeraEmOutraEstacao(1, [&] { imprimeWeskal({a.seq}); });
    EXPECT_TRUE(outra.esperou);
    EXPECT_EQ(outra.numero, "1235");
    EXPECT_EQ(linhaNa(0, 7), QStringLiteral("148:001236"));
    EXPECT_EQ(estado(a.seq), "I/1236/1236-1,1236-2");

    Avulsa g = notaDromesk(3963, 2);
    criaAvulsa(g);
    // A missing row is refused on this form with the same message as on the other numbered ones.
    // It comes after the print dialog and before any preview, so no preview is expected here.
    numeracao("0", -1);
    velmo::LimpaClausulaIn(0);
    velmo::InsereClausulaIn(0, (long long)g.seq);
    script.ExpectPrint(true);
    script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("A empresa 1 não tem sequência de notas cadastrada: nada foi impresso."),
                  platform::ui::mbOK);
    QObject dono;
    int trabalhos = 0;
    QObject::connect(&imp, &platform::print::DotMatrixPrinter::trabalhoTerminado, [&](int) { ++trabalhos; });
    EXPECT_THROW(velmo::ExecutaImpressao(velmo::TipoDocumento::NotaAvulsa, QString::fromLatin1(kAvulsaWeskal), &dono, &imp),
                 rtl::EAbort);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(trabalhos, 0);
    EXPECT_EQ(estado(g.seq), "G/4567/123-1,123-2");
    EXPECT_EQ(valor("SELECT count(*) FROM velmo_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), "0");
}

// A description in pieces of 53 at 15, four at most: 54 characters take two lines, 250 four and
// lose their last 38.
TEST_F(NotaAvulsaWeskal, DescricaoEmPedacos) {
    const struct {
        int tamanho;
        std::vector<int> pedacos;
    } casos[] = {{54, {53, 1}}, {250, {53, 53, 53, 53}}};
    int seq = 3964;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tamanho);
        Avulsa a = notaDromesk(seq++, 1);
        a.tamanhoDescricao = c.tamanho;
        criaAvulsa(a);
        imprimeWeskal({a.seq});
        for (std::size_t i = 0; i < c.pedacos.size(); ++i)
            confereLinha(linha(28 + int(i)), ("15:" + std::string(std::size_t(c.pedacos[i]), 'D')).c_str(), "");
        EXPECT_FALSE(linha(28 + int(c.pedacos.size())).contains(QStringLiteral("15:")));
        retira(a.seq);
    }
}

// The company's print parameters and branch choose the item columns, the "XX", the totals' own
// ICMS and the tax block; company 6 adds its ICMS base line, company 60 its order.
TEST_F(NotaAvulsaWeskal, ParametrosEmpresaEFrete) {
    empresasDromesk();
    // Company 9 is moved to the 'SOAP' branch to tell its tax rule from the others', and order
    // 3979 exists so that its number can be printed on the note of company 60.
    executaSql("INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, sif) VALUES (60, 'Frigorifico Sessenta',"
               " 'FRIG', '6060') ON CONFLICT (codigo_empresa) DO NOTHING;"
               "UPDATE velmo_fis.empresa SET ramo_atividade = 'SOAP' WHERE codigo_empresa = 9;"
               "INSERT INTO velmo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente) VALUES (3979, 60, 4601)");
    // With controlled forms a note prints its own number. The companies other than 1 have not been
    // given a sequence row here, and drawing a number for them would end in a refusal.
    numeracao("1", 1234);
    const struct {
        const char* caso;
        int empresa;
        // Text in the order of the helper's arguments after the company, split at the commas
        // below. The freight case follows from it: 50% of the freight 45,80 is the base 22,90, and
        // the 12% freight rate set on the note gives 2,748, printed as 2,75.
        const char* parametros;  // tipo, ipi, percentual, frete; null: no row
        bool substituicao;
        std::vector<std::pair<int, std::string>> contem, naoContem;
    } casos[] = {
        {"IPI columns and XX", 1, "1,1,0,0", false,
         {{8, "105:XX"}, {28, "127:    198,45"}, {28, "148:0,00"}, {45, "116:0,00"}, {47, "116:"}, {57, "10:Nat. Op."}},
         {{45, "120:"}}},
        {"without IPI columns, type 2: no XX", 1, "2,0,0,0", false, {{28, "147:    198,45"}, {28, "159:12,00"}, {45, "120:0,00"}},
         {{8, "XX"}, {28, "148:"}, {28, "154:"}}},
        {"freight statement", 1, "3,0,50,1", false,
         {{8, "105:XX"},
          {57, "10:SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"},
          {58, "10:VALOR DA PRESTACAO R$               45,80"},
          {59, "10:BASE DE CALCULO    R$               22,90"},
          {60, "10:ICMS A SER RETIDO  R$                2,75"},
          {61, "10:RESPONSAVEL PELO ICMS - WESKAL ALIMENTOS LTDA."}},
         {{57, "Nat. Op."}}},
        {"substitution outside SOAP: no own ICMS", 1, "1,1,0,0", true, {{45, "26:0,00"}, {45, "60:0,00"}, {45, "85:500,00"}}, {}},
        {"substitution in SOAP: its own ICMS", 9, "1,1,0,0", true, {{45, "26:1.234,50"}, {45, "60:148,14"}}, {}},
        {"company 6: its ICMS base line", 6, "1,1,0,0", false,
         {{62, "10:BASE ICMS(R$ 1.234,50)"}, {63, "10:FAVOR DEVOLVER O CANHOTO"}}, {}},
        {"company 60: its order", 60, "1,1,0,0", false, {{69, "115:Pedido No. - "}, {62, "10:FAVOR DEVOLVER"}}, {}},
        {"no parameters row: no XX, no IPI columns, the ICMS table", 1, nullptr, false,
         {{28, "147:    198,45"}, {57, "10:Nat. Op."}, {58, "19:    1.234,50"}}, {{8, "XX"}, {28, "154:"}}},
    };
    int seq = 3966;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Deletes any row a case before may have left for this company, so that a null text really
        // means a company without parameters.
        executaSql("DELETE FROM velmo_ven.parametros WHERE codigo_empresa = " + std::to_string(c.empresa));
        if (c.parametros) {
            const QStringList p = QString::fromLatin1(c.parametros).split(QLatin1Char(','));
            parametros(c.empresa, p[0].toLatin1().constData(), p[1].toLatin1().constData(), p[2].toLatin1().constData(),
                       p[3].toLatin1().constData());
        }
        Avulsa a = notaDromesk(seq++, 1);
        a.empresa = c.empresa;
        criaAvulsa(a);
        executaSql("UPDATE velmo_mat.nota_saida SET aliquota_frete = 12, sequencial_pedido = 3979 WHERE sequencial_nota_saida = " +
                   std::to_string(a.seq));
        // Adds a tax row of type 3, the substitution: 18% of 500 is 90. Its key ends in 9 and so
        // stays clear of the row criaAvulsa made, which ends in 1.
        if (c.substituicao)
            executaSql("INSERT INTO velmo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,"
                       " codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado) VALUES (" + std::to_string(a.seq) + "9, " +
                       std::to_string(a.seq) + ", 3, 1, 5401, 500, 18, 90)");
        imprimeWeskal({a.seq});
        for (const auto& [l, t] : c.contem) confereLinha(linha(l), t.c_str(), "");
        for (const auto& [l, t] : c.naoContem) confereLinha(linha(l), "", t.c_str());
        if (c.empresa == 60)
            EXPECT_EQ(linha(69), QStringLiteral("115:Pedido No. - 3979"));
        else
            EXPECT_EQ(linha(69), QString());
        retira(a.seq);
    }
}

// The ICMS table's rows stop above the additional observations on 61: a fourth row with them
// refuses the note before its sheet; three print, and four without them.
TEST_F(NotaAvulsaWeskal, LinhasDoIcmsComAdicionais) {
    parametros(1, "1", "1", "0", "0");
    const struct {
        int tributacoes;
        const char* adicionais;
        bool imprime;
    } casos[] = {{3, "ENTREGAR NA DOCA 3", true}, {4, "ENTREGAR NA DOCA 3", false}, {4, "", true}};
    int seq = 3975;
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.tributacoes << " " << c.adicionais);
        Avulsa a = notaDromesk(seq++, 1);
        a.tributacoes = c.tributacoes;
        a.adicionais = c.adicionais;
        criaAvulsa(a);
        // Written out here because imprimeWeskal expects a preview after every confirmed dialog
        // and has no way to expect the refusal message.
        velmo::LimpaClausulaIn(0);
        velmo::InsereClausulaIn(0, (long long)a.seq);
        script.ExpectPrint(true);
        if (!c.imprime)
            script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("A nota possui mais itens que o permitido!"), platform::ui::mbOK);
        // A refused note leaves an empty job: no preview.
        if (c.imprime)
            script.ExpectModal(QStringLiteral("PreviewImpressora"), [](platform::ui::Form& f) {
                static_cast<platform::print::PreviewImpressoraMatricial&>(f).B_Imprime->Press();
            });
        QObject dono;
        bool abortou = false;
        try {
            velmo::ExecutaImpressao(velmo::TipoDocumento::NotaAvulsa, QString::fromLatin1(kAvulsaWeskal), &dono, &imp);
        } catch (const rtl::EAbort&) {
            abortou = true;
        }
        EXPECT_EQ(abortou, !c.imprime);
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(estado(a.seq).substr(0, 1), c.imprime ? "I" : "G");
        if (c.imprime) {
            // The last tax row must stand on its computed line, 60 or 61, at column 10.
            EXPECT_TRUE(linha(57 + c.tributacoes).startsWith(QStringLiteral("10:"))) << linha(57 + c.tributacoes).toStdString();
            if (*c.adicionais) confereLinha(linha(61), "1:ENTREGAR NA DOCA 3", "");
        } else {
            EXPECT_TRUE(imp.Paginas().empty() || imp.Paginas()[0].chamadas.empty());
        }
        retira(a.seq);
    }
}
