// The Dromesk forms: the Drelvan and Meskor plants' forms and the single sheet, their golden
// pages, the line budget, the SUFRAMA rule, the fiscal-price list, the titles, the amount in
// words, the NCM grid, each note on its company's form, and the preview.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "NotaSaidaTeste.h"
#include "frame/U_Impressao.h"
#include "library/U_Impressao_Tabela.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Extenso.h"
#include "printing/LayoutNotaSaida.h"
#include "printing/MotorNotaSaida.h"
#include "printing/U_ImpressaoNotaSaida.h"
#include "frame/U_VELMO.h"

using namespace notateste;

namespace dromeskteste {

// Only the rows of form A (the screen's variable); the slip rows take other arguments.
#define DMK_LINHA(nome, forma, tipo, rotina) DMK_LINHA_##forma(nome, tipo, rotina)
#define DMK_LINHA_B(nome, tipo, rotina)
#define DMK_LINHA_C(nome, tipo, rotina)
#define DMK_LINHA_A(nome, tipo, rotina)                                                           \
    velmo::RotinaImpressao{#nome, velmo::FormaArgumentos::A,                                       \
                           reinterpret_cast<void (*)()>(+[](void* a) { velmo::impressao::chamaA(&rotina, a); }), \
                           velmo::TipoDocumento::tipo},
#define DMK_SEM_ROTINA(nome, forma, tipo)
const velmo::RotinaImpressao kRotinas[] = {VELMO_TABELA_IMPRESSAO(DMK_LINHA, DMK_SEM_ROTINA)};

// The plants, their inspection numbers, nine fiscal classifications over the products, a fiscal
// price schedule above the items' price of 18,90 and the loads' driver.
const char kDromesk[] =
    "INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, sif) VALUES"
    " (4, 'DROMESK ALIMENTOS DRELVAN LTDA', 'FRIG', '4411'), (5, 'DROMESK ALIMENTOS MESKOR LTDA', 'FRIG', '5511'),"
    " (6, 'DROMESK SEIS LTDA', 'FRIG', '6611');"
    "UPDATE velmo_fis.empresa SET sif = '1111' WHERE codigo_empresa = 1;"
    "UPDATE velmo_fis.empresa SET sif = '2211' WHERE codigo_empresa = 2;"
    "UPDATE velmo_ven.parametros SET percentual_base = 0;"
    "INSERT INTO velmo_fis.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm)"
    " SELECT 4600 + g, '0201300' || g FROM generate_series(1, 9) g;"
    "UPDATE velmo_ven.produto SET codigo_classificacao_fiscal = 4600 + (sequencial_produto - 4601) % 9 + 1;"
    "INSERT INTO velmo_ven.tabela_preco (sequencial_tabela_preco, descricao) VALUES (4601, 'PAUTA FISCAL');"
    "INSERT INTO velmo_ven.item_tabela_preco (sequencial_tabela_preco, sequencial_produto, preco)"
    " SELECT 4601, 4600 + g, 19.5 FROM generate_series(1, 23) g;"
    "UPDATE velmo.config_velmo SET tabela_pauta = 4601;"
    "INSERT INTO velmo_rh.funcionario (codigo_funcionario, nome) VALUES (4601, 'JOSE CARLOS DOS SANTOS');";

// Every text printed at a line and column of the last job's first page, joined by "|".
QString em(const platform::print::DotMatrixPrinter* p, int linha, int coluna) {
    QStringList t;
    if (p->Paginas().empty()) return {};
    for (const auto& c : p->Paginas()[0].chamadas)
        if (c.linha == linha && c.coluna == coluna) t << c.texto;
    return t.join(QLatin1Char('|')).trimmed();
}

class Dromesk : public NotaSaidaTeste {
protected:
    void SetUp() override {
        NotaSaidaTeste::SetUp();
        executaSql(kDromesk);
    }
    // The note with its load's driver.
    void nota(const Nota& n) {
        criaNota(n);
        executaSql("UPDATE velmo_ven.romaneio SET codigo_motorista = 4601 WHERE sequencial_romaneio = " + std::to_string(n.seq));
    }
    void seleciona(std::initializer_list<int> notas) {
        velmo::LimpaClausulaIn(0);
        for (int n : notas) velmo::InsereClausulaIn(0, (long long)n);
    }
    // Runs a routine as its export would, on the screen's variable.
    void roda(void (*rotina)(printing::VariavelNotaFaturada*), std::initializer_list<int> notas) {
        seleciona(notas);
        printing::VariavelNotaFaturada variavel;
        variavel = tela.get();
        rotina(&variavel);
    }
    std::string situacao(int seq) {
        return valor("SELECT situacao FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = " + std::to_string(seq));
    }
    const platform::print::DotMatrixPrinter* rd() const { return tela->RDprint; }
};

}  // namespace dromeskteste

using dromeskteste::Dromesk;
using dromeskteste::em;

// Each layout through its export, on a note with titles, body text over two lines, a discount
// row, an observation and freight, and on a SUFRAMA customer's note within the registration.
TEST_F(Dromesk, GabaritosDosTresLeiautes) {
    velmo::RegistraRotinasImpressao(dromeskteste::kRotinas, std::size(dromeskteste::kRotinas));
    const struct {
        const char* gabarito;
        const char* exportacao;
        int empresa;
    } casos[] = {
        {"drelvan.dump", "ex_impressao_nota_saida_dromesk_drelvan", 4},
        {"meskor.dump", "ex_impressao_nota_saida_dromesk_meskor", 5},
        {"dromesk.dump", "ex_impressao_nota_saida_dromesk", 1},
    };
    int seq = 4701;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.gabarito);
        tela = std::make_unique<invoicing::TF_Nota_Faturada>();
        tela->sql_impressao = tela->Q_Imprime_Nota->SqlText();
        tela->RDprint->MostrarProgresso = false;
        Nota completa;
        completa.seq = seq++;
        completa.numero = 7000 + completa.seq;
        completa.empresa = c.empresa;
        completa.itens = 4;
        completa.frete = 45.8;
        completa.corpo = "MERCADORIA TRANSPORTADA SOB REFRIGERAÇÃO\r\nENTRE ZERO E QUATRO GRAUS";
        completa.gruposObservacao = 1;
        completa.titulos = 3;
        nota(completa);
        executaSql("INSERT INTO velmo_mat.desconto_nota_saida VALUES (" + std::to_string(completa.seq) + ", " +
                   std::to_string(completa.seq) + ", 'PR', 2, 25.5)");
        Nota suframa;
        suframa.seq = seq++;
        suframa.numero = 7000 + suframa.seq;
        suframa.empresa = c.empresa;
        suframa.cliente = 4604;
        suframa.dataEmissao = "2026-12-14";
        suframa.itens = 2;
        nota(suframa);
        executaSql("INSERT INTO velmo_mat.desconto_nota_saida VALUES (" + std::to_string(suframa.seq) + ", " +
                   std::to_string(suframa.seq) + ", 'SF', 7, 86.42)");
        confirmaSetup(script);
        confirmaSetup(script);
        velmo::LimpaClausulaIn(0);
        velmo::InsereClausulaIn(0, (long long)completa.seq);
        velmo::InsereClausulaIn(0, (long long)suframa.seq);
        platform::ui::GlobalForm<invoicing::TF_Nota_Faturada> variavel;
        variavel = tela.get();
        velmo::ExecutaImpressao(velmo::TipoDocumento::NotaSaida, QString::fromLatin1(c.exportacao), &variavel);
        EXPECT_TRUE(script.Done());
        confereGabarito(QString::fromLatin1(c.gabarito), tela->RDprint->DumpTrabalhos());
        EXPECT_EQ(situacao(completa.seq), "I");
        EXPECT_EQ(situacao(suframa.seq), "I");
    }
}

// The line budget of 20: the blank line before the freight sentence below 19 lines, the 21st
// line refused; then the refused note and its titles stay as they were, the note before it
// stays marked.
TEST_F(Dromesk, OrcamentoDeLinhasDoCorpo) {
    const struct {
        const char* caso;
        int itens;
        double frete;
        int linhaFrete;   // Drelvan, column 16; 0: no sentence
        int linhaVazia;   // a line that stays empty (0: none checked)
    } casos[] = {
        {"18 linhas e frete: linha em branco antes do frete", 18, 10, 41, 40},
        {"19 linhas e frete: sem linha em branco", 19, 10, 41, 0},
        {"20 linhas sem frete: imprime", 20, 0, 0, 42},
    };
    int seq = 4710;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Nota n;
        n.seq = n.numero = seq++;
        n.empresa = 4;
        n.itens = c.itens;
        n.frete = c.frete;
        nota(n);
        confirmaSetup(script);
        roda(printing::ImpressaoNotaSaidaDromeskDrelvan, {n.seq});
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(situacao(n.seq), "I");
        EXPECT_FALSE(em(rd(), 21 + c.itens, 6).isEmpty());
        if (c.linhaFrete) {
            EXPECT_TRUE(em(rd(), c.linhaFrete, 16).startsWith(QStringLiteral("VENDA SOB. CLAUSULA CIF.")));
        }
        if (c.linhaVazia) {
            EXPECT_EQ(em(rd(), c.linhaVazia, 16), QString());
        }
    }

    Nota antes;
    antes.seq = antes.numero = 4720;
    antes.empresa = 4;
    nota(antes);
    Nota longa;
    longa.seq = longa.numero = 4721;
    longa.empresa = 4;
    longa.itens = 20;
    longa.frete = 10;
    longa.titulos = 2;
    nota(longa);
    confirmaSetup(script);
    confirmaSetup(script);
    script.Expect(QStringLiteral("MessageDlg"), QString::fromUtf8(printing::kMensagemLimiteItens), platform::ui::mbOK);
    EXPECT_THROW(roda(printing::ImpressaoNotaSaidaDromeskDrelvan, {4720, 4721}), rtl::EAbort);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(situacao(4720), "I");
    EXPECT_EQ(valor("SELECT situacao || nota_saida FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = 4721"), "G4721");
    EXPECT_EQ(valor("SELECT string_agg(numero_titulo, ',' ORDER BY numero_titulo) FROM velmo_fin.titulo_receber"),
              "4721-1,4721-2");
    EXPECT_FALSE(tela->RDprint->Aberto());
}

// The single sheet: 18 rows on lines 33 to 50 print; 19 rows, one observation slice and the
// freight sentence make 21 lines and are refused.
TEST_F(Dromesk, FolhaUnicaOrcamentoDeLinhas) {
    Nota cabe;
    cabe.itens = 18;
    nota(cabe);
    // The first item is billed by the box: its quantity also in the billed-quantity column.
    executaSql("UPDATE velmo_ven.item_saida_produto SET unidade_medida_faturamento = 'CX' WHERE id_item_saida_produto = 460101");
    confirmaSetup(script);
    roda(printing::ImpressaoNotaSaidaDromesk, {cabe.seq});
    EXPECT_EQ(em(rd(), 33, 1), QStringLiteral("101"));
    EXPECT_EQ(em(rd(), 33, 60), QStringLiteral("002"));
    EXPECT_EQ(em(rd(), 33, 97), QStringLiteral("002"));
    EXPECT_EQ(em(rd(), 34, 97), QStringLiteral("21,00"));
    EXPECT_EQ(em(rd(), 50, 1), QStringLiteral("118"));
    EXPECT_EQ(em(rd(), 51, 1), QString());
    EXPECT_EQ(situacao(cabe.seq), "I");

    Nota passa;
    passa.seq = passa.numero = 4602;
    passa.itens = 19;
    passa.gruposObservacao = 1;
    passa.frete = 10;
    nota(passa);
    confirmaSetup(script);
    script.Expect(QStringLiteral("MessageDlg"), QString::fromUtf8(printing::kMensagemLimiteItens), platform::ui::mbOK);
    EXPECT_THROW(roda(printing::ImpressaoNotaSaidaDromesk, {passa.seq}), rtl::EAbort);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(situacao(passa.seq), "G");
}

// The SUFRAMA flag: valid on its last day, not a day later; with it the registration line and
// no rates, summary or price list; a customer abroad (empty UF) gets neither block.
TEST_F(Dromesk, RegraSuframa) {
    executaSql("UPDATE velmo_fis.empresa SET sif = NULL WHERE codigo_empresa = 4");
    const struct {
        const char* caso;
        int cliente;
        const char* emissao;
        const char* suframa, *aliquota, *resumo, *pauta;  // "Nº" as the printer transliterates it
    } casos[] = {
        {"valida no ultimo dia", 4604, "2026-12-14", "CADASTRO SUFRAMA No 200123456", "", "", ""},
        {"vencida na vespera", 4604, "2026-12-15", "", "12,0", "5101", "Pauta Fiscal:"},
        {"sem SUFRAMA", 4601, "2026-12-15", "", "12,0", "5101", "Pauta Fiscal:"},
        {"exterior, UF vazia", 4603, "2026-12-15", "", "12,0", "", ""},
    };
    int seq = 4730;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Nota n;
        n.seq = n.numero = seq++;
        n.empresa = 4;
        n.cliente = c.cliente;
        n.dataEmissao = c.emissao;
        nota(n);
        confirmaSetup(script);
        roda(printing::ImpressaoNotaSaidaDromeskDrelvan, {n.seq});
        EXPECT_EQ(em(rd(), 55, 5).toStdString(), c.suframa);
        EXPECT_EQ(em(rd(), 22, 134).toStdString(), c.aliquota);
        EXPECT_EQ(em(rd(), 55, 54).toStdString(), c.resumo);
        EXPECT_EQ(em(rd(), 56, 5).toStdString(), c.pauta);
    }
}

// Thirteen items below the schedule: twelve entries. Drelvan in three blocks of four; Meskor's
// label at 59, header at 60, first entry at 61 and the later ones on 61 to 63, 27 columns apart.
TEST_F(Dromesk, PautaFiscalDozeEntradas) {
    // Without the origin line, which shares the label's column.
    executaSql("UPDATE velmo_fis.empresa SET sif = NULL");
    Nota n;
    n.empresa = 4;
    n.itens = 13;
    nota(n);
    confirmaSetup(script);
    roda(printing::ImpressaoNotaSaidaDromeskDrelvan, {n.seq});
    EXPECT_EQ(em(rd(), 56, 5), QStringLiteral("Pauta Fiscal:"));
    for (int coluna : {5, 32, 59}) EXPECT_EQ(em(rd(), 57, coluna), QStringLiteral("Produto   Valor Pauta")) << coluna;
    EXPECT_EQ(em(rd(), 58, 5), QStringLiteral("101"));
    EXPECT_EQ(em(rd(), 58, 14), QStringLiteral("19,50"));
    EXPECT_EQ(em(rd(), 61, 32), QStringLiteral("108"));
    EXPECT_EQ(em(rd(), 61, 59), QStringLiteral("112"));
    EXPECT_EQ(em(rd(), 58, 86), QString());

    Nota m;
    m.seq = m.numero = 4602;
    m.empresa = 5;
    m.itens = 13;
    nota(m);
    confirmaSetup(script);
    roda(printing::ImpressaoNotaSaidaDromeskMeskor, {m.seq});
    EXPECT_EQ(em(rd(), 59, 5), QStringLiteral("Pauta Fiscal:"));
    EXPECT_EQ(em(rd(), 60, 5), QStringLiteral("Produto   Valor Pauta"));
    EXPECT_EQ(em(rd(), 61, 5).section(QLatin1Char('|'), 0, 0), QStringLiteral("101"));
    const struct {
        int linha, coluna;
        const char* codigo;
    } entradas[] = {{61, 32, "102"}, {63, 32, "104"}, {61, 59, "105"}, {63, 86, "110"}, {62, 113, "112"}};
    for (const auto& e : entradas) EXPECT_EQ(em(rd(), e.linha, e.coluna).toStdString(), e.codigo) << e.linha << "/" << e.coluna;
    EXPECT_EQ(em(rd(), 63, 113), QString());
}

// Titles: Drelvan's fifth in the right-hand slot of line 19 and no sixth; Meskor no fifth.
TEST_F(Dromesk, TitulosNasVagasDoFormulario) {
    executaSql("INSERT INTO velmo_mat.nota_saida_sequencia VALUES (4, 899), (5, 899)");
    Nota d;
    d.empresa = 4;
    d.titulos = 6;
    nota(d);
    confirmaSetup(script);
    roda(printing::ImpressaoNotaSaidaDromeskDrelvan, {d.seq});
    EXPECT_EQ(em(rd(), 17, 12), QStringLiteral("900-1"));
    EXPECT_EQ(em(rd(), 18, 79), QStringLiteral("900-4"));
    EXPECT_EQ(em(rd(), 19, 79), QStringLiteral("900-5"));
    EXPECT_EQ(em(rd(), 19, 12), QString());
    EXPECT_FALSE(rd()->Dump().contains(QStringLiteral("900-6")));

    Nota m;
    m.seq = 4602;
    m.numero = 5001;
    m.empresa = 5;
    m.titulos = 5;
    nota(m);
    confirmaSetup(script);
    roda(printing::ImpressaoNotaSaidaDromeskMeskor, {m.seq});
    EXPECT_EQ(em(rd(), 18, 79), QStringLiteral("900-4"));
    EXPECT_FALSE(rd()->Dump().contains(QStringLiteral("900-5")));
    EXPECT_EQ(valor("SELECT count(*) FROM velmo_fin.titulo_receber WHERE numero_titulo LIKE '900-%'"), "11");
}

// The single sheet's amount in words on lines 25 to 27 with the first title on 27; an
// observation of 500 characters in three slices; nine NCM pairs of which eight print.
TEST_F(Dromesk, FolhaUnicaExtensoObservacaoENcm) {
    executaSql("UPDATE velmo_ven.grupo_icms SET observacao = rpad('OBSERVACAO', 500, 'X') WHERE codigo_grupo_icms = 4601;"
               "INSERT INTO velmo_mat.nota_saida_sequencia VALUES (1, 4999)");
    Nota n;
    n.itens = 10;
    n.gruposObservacao = 1;
    n.titulos = 2;
    nota(n);
    executaSql("UPDATE velmo_mat.nota_saida SET valor_total = 777777777777.77 WHERE sequencial_nota_saida = 4601");
    confirmaSetup(script);
    roda(printing::ImpressaoNotaSaidaDromesk, {n.seq});
    EXPECT_GT(tela->extenso.size(), 160);
    EXPECT_LE(tela->extenso.size(), 240);
    EXPECT_TRUE(em(rd(), 25, 14).startsWith(QStringLiteral("SETECENTOS E SETENTA E SETE BILHOES"))) << em(rd(), 25, 14).toStdString();
    EXPECT_FALSE(em(rd(), 26, 14).isEmpty());
    EXPECT_FALSE(em(rd(), 27, 14).isEmpty());
    EXPECT_EQ(em(rd(), 27, 101), QStringLiteral("5000-1"));
    EXPECT_EQ(em(rd(), 28, 101), QStringLiteral("5000-2"));
    // Ten rows on 33 to 42, then the three slices.
    EXPECT_EQ(em(rd(), 43, 11).size(), 143);
    EXPECT_EQ(em(rd(), 45, 11).size(), 143);
    EXPECT_EQ(em(rd(), 46, 11), QString());
    const QStringList grade = {em(rd(), 77, 84), em(rd(), 77, 132), em(rd(), 78, 84), em(rd(), 78, 132)};
    EXPECT_EQ(grade, (QStringList{"4601-02013001", "4604-02013004", "4605-02013005", "4608-02013008"}));
    EXPECT_FALSE(rd()->Dump().contains(QStringLiteral("4609-")));
}

// Notes of several companies in one call: each on its company's form, each with its own
// origin line, and the call ends normally; the continuous routines likewise.
TEST_F(Dromesk, CadaNotaNoFormularioDaSuaEmpresa) {
    const int empresas[] = {1, 4, 5, 2, 6};
    int seq = 4801;
    for (int e : empresas) {
        Nota n;
        n.seq = seq;
        n.numero = seq++ - 4700;
        n.empresa = e;
        nota(n);
        confirmaSetup(script);
    }
    EXPECT_NO_THROW(roda(printing::ImpressaoNotaSaidaDromesk, {4801, 4802, 4803, 4804, 4805}));
    EXPECT_TRUE(script.Done());
    const QString dump = tela->RDprint->DumpTrabalhos();
    static const QRegularExpression pagina(QStringLiteral("== pagina 1/1: (\\d+) linhas x (\\d+) colunas"));
    QStringList paginas;
    for (auto it = pagina.globalMatch(dump); it.hasNext();) {
        const auto m = it.next();
        paginas << m.captured(1) + QLatin1Char('x') + m.captured(2);
    }
    EXPECT_EQ(paginas, (QStringList{"86x160", "96x150", "96x150", "86x160", "86x160"}));
    EXPECT_TRUE(dump.contains(QStringLiteral("L071 C002 S20cpp \"MERCADORIA PRODUZIDA POR Frigorifico Um SIF 1111\"")));
    EXPECT_TRUE(dump.contains(QStringLiteral("L071 C002 S20cpp \"MERCADORIA PRODUZIDA POR FRIGORIFICO QUINTAVO S/A SIF 2211\"")));
    EXPECT_TRUE(dump.contains(
        QStringLiteral("L071 C002 S20cpp \"MERCADORIA PRODUZIDA POR IND. COM. ALIM. NOVA BERLOSA LTDA SIF 6611\"")));
    EXPECT_TRUE(dump.contains(QStringLiteral("L055 C005 S20cpp \"MERCADORIA PRODUZIDA POR DROMESK ALIMENTOS DRELV\"")));
    EXPECT_TRUE(dump.contains(QStringLiteral("L051 C005 S20cpp \"MERCADORIA PRODUZIDA POR DROMESK ALIMENTOS MESKO\"")));
    EXPECT_EQ(valor("SELECT string_agg(situacao, '' ORDER BY sequencial_nota_saida) FROM velmo_mat.nota_saida"), "IIIII");

    for (int s : {4806, 4807}) {
        Nota n;
        n.seq = s;
        n.numero = s;
        n.empresa = s == 4806 ? 4 : 1;
        nota(n);
    }
    confirmaSetup(script);
    roda(printing::ImpressaoNotaSaidaDromeskContinuo, {4806});
    EXPECT_EQ(situacao(4806), "I");
    EXPECT_EQ(rd()->Paginas().size(), 1u);
    EXPECT_EQ(rd()->TamanhoQteLinhas, 96);
    confirmaSetup(script);
    roda(printing::ImpressaoNotaSaidaDromeskPoltrava, {4807});
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(situacao(4807), "I");
    EXPECT_EQ(rd()->TamanhoQteLinhas, 88);
}

// A preview marks nothing, advances no number and leaves the titles as they were.
TEST_F(Dromesk, PreviaNaoGravaNada) {
    Nota n;
    n.empresa = 4;
    n.titulos = 2;
    nota(n);
    tela->controla_formulario = 1;
    tela->numero_nota_inicial = 800;
    confirmaSetup(script, true);
    fechaPrevia(script);
    roda(printing::ImpressaoNotaSaidaDromeskDrelvan, {n.seq});
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(em(rd(), 3, 120), QStringLiteral("000800"));
    EXPECT_EQ(em(rd(), 17, 12), QStringLiteral("800-1"));
    EXPECT_EQ(tela->numero_nota_inicial, 800);
    EXPECT_EQ(valor("SELECT situacao || nota_saida FROM velmo_mat.nota_saida"), "G5000");
    EXPECT_EQ(valor("SELECT string_agg(numero_titulo, ',' ORDER BY numero_titulo) FROM velmo_fin.titulo_receber"),
              "5000-1,5000-2");
}

// With the screen's numbering, the notes of one call take its number and the next ones, whatever
// form each goes to, and the screen is left at the number after them.
TEST_F(Dromesk, NumeracaoDaTelaAtravessaOsFormularios) {
    int seq = 4901;
    for (int e : {1, 4, 5}) {
        Nota n;
        n.seq = n.numero = seq++;
        n.empresa = e;
        n.titulos = 1;
        nota(n);
        confirmaSetup(script);
    }
    tela->controla_formulario = 1;
    tela->numero_nota_inicial = 800;
    roda(printing::ImpressaoNotaSaidaDromesk, {4901, 4902, 4903});
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(valor("SELECT string_agg(situacao || nota_saida, ',' ORDER BY sequencial_nota_saida) FROM velmo_mat.nota_saida"),
              "I800,I801,I802");
    EXPECT_EQ(valor("SELECT string_agg(numero_titulo, ',' ORDER BY numero_titulo) FROM velmo_fin.titulo_receber"),
              "800-1,801-1,802-1");
    EXPECT_EQ(tela->numero_nota_inicial, 803);
}

namespace dromeskteste {

const QString kATransportar = QStringLiteral("A TRANSPORTAR....");

}  // namespace dromeskteste


// The rows a sheet holds, where the carry and brought-forward lines go and where the body goes
// on; the value boxes of a full sheet are asterisks, the totals print on the last sheet, the
// header on every sheet.
TEST_F(Dromesk, ContinuosLevamOCorpoDeFolhaEmFolha) {
    using Rotina = void (*)(printing::VariavelNotaFaturada*);
    struct Marca {
        std::size_t folha;
        int linha, coluna;
        QString texto;  // "*": anything but empty; "=1": as on the first sheet
    };
    const struct {
        const char* caso;
        Rotina rotina;
        int itens;
        std::size_t folhas;
        std::vector<Marca> marcas;
    } casos[] = {
        {"Continuo, 25 linhas numa folha", printing::ImpressaoNotaSaidaDromeskContinuo, 25, 1,
         {{1, 28, 2, "*"}, {1, 52, 2, "*"}, {1, 53, 10, ""}, {1, 57, 145, "*"}}},
        {"Continuo, 26 linhas", printing::ImpressaoNotaSaidaDromeskContinuo, 26, 2,
         {{1, 52, 2, "*"}, {1, 53, 10, "A TRANSPORTAR....           926,10"}, {1, 57, 19, "********"}, {1, 63, 99, "*"},
          {1, 65, 126, "**"}, {1, 67, 151, "********"}, {2, 28, 10, "DE TRANSPORTE....           926,10"}, {2, 28, 2, ""},
          {2, 29, 2, "*"}, {2, 30, 2, ""}, {2, 57, 145, "1.234,50"}, {2, 4, 147, "=1"}, {2, 85, 147, "=1"}, {2, 13, 3, "=1"}, {2, 17, 150, "=1"}}},
        {"Continuo, a 50a linha abre a terceira folha", printing::ImpressaoNotaSaidaDromeskContinuo, 50, 3,
         {{2, 52, 2, "*"}, {2, 53, 10, "*"}, {3, 28, 10, "*"}, {3, 29, 2, "*"}}},
        {"Fostrel, a 25a linha abre a segunda folha", printing::ImpressaoNotaSaidaDromeskFostrel, 25, 2,
         {{1, 51, 1, "*"}, {1, 52, 10, "*"}, {1, 53, 18, "********"}, {2, 28, 10, "*"}, {2, 29, 1, "*"}, {2, 1, 147, "=1"}}},
        {"Poltrava, primeira linha na 27", printing::ImpressaoNotaSaidaDromeskPoltrava, 26, 2,
         {{1, 26, 2, ""}, {1, 27, 2, "*"}, {1, 52, 10, "*"}, {1, 52, 19, "********"}, {2, 27, 10, "*"}, {2, 28, 2, "*"}}},
    };
    int seq = 4901;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Nota n;
        n.seq = n.numero = seq++;
        n.itens = c.itens;
        nota(n);
        confirmaSetup(script);
        roda(c.rotina, {n.seq});
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(rd()->Paginas().size(), c.folhas);
        for (const Marca& m : c.marcas) {
            const QString t = naFolha(rd(), m.folha, m.linha, m.coluna);
            if (m.texto == QLatin1String("*"))
                EXPECT_FALSE(t.isEmpty()) << m.folha << "/" << m.linha << "/" << m.coluna;
            else if (m.texto == QLatin1String("=1"))
                EXPECT_EQ(t.toStdString(), naFolha(rd(), 1, m.linha, m.coluna).toStdString()) << m.linha << "/" << m.coluna;
            else
                EXPECT_EQ(t.toStdString(), m.texto.toStdString()) << m.folha << "/" << m.linha << "/" << m.coluna;
        }
        if (c.folhas > 1) {
            EXPECT_TRUE(naFolha(rd(), 1, c.rotina == printing::ImpressaoNotaSaidaDromeskContinuo ? 53 : 52, 10)
                            .startsWith(dromeskteste::kATransportar));
        }
        EXPECT_EQ(situacao(n.seq), "I");
    }
}

// The carried total counts product and text rows: twenty products of 5,00 and four of 0,00,
// then the SUFRAMA discount row of 86,42 as the 25th row, carry 100,00.
TEST_F(Dromesk, TransporteSomaSoProdutosETextos) {
    executaSql("INSERT INTO velmo_mat.nota_saida_sequencia VALUES (1, 4999)");
    Nota n;
    n.cliente = 4604;
    n.dataEmissao = "2026-12-14";
    n.itens = 24;
    n.gruposObservacao = 1;
    nota(n);
    executaSql("UPDATE velmo_ven.item_saida_produto SET quantidade = 1,"
               " valor_unitario = CASE WHEN id_item_saida_produto % 100 > 20 THEN 0 ELSE 5 END;"
               "INSERT INTO velmo_mat.desconto_nota_saida VALUES (4601, 4601, 'SF', 7, 86.42)");
    confirmaSetup(script);
    roda(printing::ImpressaoNotaSaidaDromeskContinuo, {n.seq});
    EXPECT_EQ(naFolha(rd(), 1, 52, 11), QStringLiteral("Desconto Referente ICMS Suframa"));
    EXPECT_EQ(naFolha(rd(), 1, 52, 140), QStringLiteral("86,42"));
    EXPECT_EQ(naFolha(rd(), 1, 53, 10), QStringLiteral("A TRANSPORTAR....           100,00"));
    EXPECT_EQ(naFolha(rd(), 2, 28, 10), QStringLiteral("DE TRANSPORTE....           100,00"));
    // The ICMS group's observation goes on below the brought-forward line.
    EXPECT_TRUE(naFolha(rd(), 2, 29, 14).startsWith(QStringLiteral("PRIMEIRA OBSERVACAO DO GRUPO")));
    EXPECT_EQ(rd()->Paginas().size(), 2u);
}

// Each slice of an observation is a row with its own check: 23 items and an observation of 300
// characters put the third slice on the second sheet, below the brought-forward line.
TEST_F(Dromesk, CadaPedacoDaObservacaoPassaPelaVerificacao) {
    executaSql("UPDATE velmo_ven.grupo_icms SET observacao = rpad('OBSERVACAO', 300, 'X') WHERE codigo_grupo_icms = 4601");
    Nota n;
    n.itens = 23;
    n.gruposObservacao = 1;
    nota(n);
    confirmaSetup(script);
    roda(printing::ImpressaoNotaSaidaDromeskContinuo, {n.seq});
    EXPECT_EQ(naFolha(rd(), 1, 51, 14).size(), 143);
    EXPECT_EQ(naFolha(rd(), 1, 52, 14).size(), 143);
    EXPECT_TRUE(naFolha(rd(), 1, 53, 10).startsWith(dromeskteste::kATransportar));
    EXPECT_TRUE(naFolha(rd(), 2, 28, 10).startsWith(QStringLiteral("DE TRANSPORTE....")));
    EXPECT_EQ(naFolha(rd(), 2, 29, 14), QStringLiteral("XXXXXXXXXXXXXX"));
}

// Continuo's freight line by the company's state; Poltrava's CIF sentence; Fostrel none. Ten
// titles: Fostrel prints nine in two columns, Continuo four, Poltrava six. Six fiscal classifications on
// Continuo: four on line 76, two on 77; Poltrava one a line.
TEST_F(Dromesk, FreteTitulosENcmDosContinuos) {
    executaSql("UPDATE velmo_fis.empresa SET uf = 'MS' WHERE codigo_empresa = 1;"
               "INSERT INTO velmo_ven.preco_frete VALUES (1, 4601, 1, 10);"
               "INSERT INTO velmo_mat.nota_saida_sequencia VALUES (1, 4999)");
    using Rotina = void (*)(printing::VariavelNotaFaturada*);
    const struct {
        const char* caso;
        Rotina rotina;
        int titulos;  // of the ten, in the titles' order (1, 10, 2, 3 ...)
        std::vector<std::tuple<int, int, const char*>> marcas;
    } casos[] = {
        {"Continuo em MS", printing::ImpressaoNotaSaidaDromeskContinuo, 4,
         {{34, 11, "Base Calculo FRETE:"}, {34, 30, "1.000,00"}, {34, 42, "Valor ICMS Frete:"}, {34, 58, "120,00"},
          {34, 67, "Aliq:"}, {34, 74, "12,00"}, {21, 107, "5000-1"}, {24, 107, "5000-3"}, {25, 107, ""},
          {76, 88, "4601-02013001"}, {76, 136, "4604-02013004"}, {77, 104, "4606-02013006"}, {77, 120, ""}}},
        {"Poltrava", printing::ImpressaoNotaSaidaDromeskPoltrava, 6,
         {{33, 11, "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 1.000,00"},
          {19, 107, "5000-1"}, {24, 107, "5000-5"}, {70, 3, "4601-02013001"}, {75, 3, "4606-02013006"}}},
        {"Fostrel", printing::ImpressaoNotaSaidaDromeskFostrel, 9,
         {{34, 11, ""}, {34, 10, ""}, {22, 22, "5000-1"}, {25, 22, "5000-3"}, {22, 60, "5000-4"}, {26, 60, "5000-8"},
          {26, 22, ""}, {27, 60, ""}, {73, 3, "4601-02013001"}}},
    };
    int seq = 4901, numero = 5000;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Nota n;
        n.seq = n.numero = seq++;
        n.itens = 6;
        n.frete = 1000;
        n.titulos = 10;
        nota(n);
        executaSql("UPDATE velmo_mat.nota_saida SET aliquota_frete = 12 WHERE sequencial_nota_saida = " + std::to_string(n.seq));
        confirmaSetup(script);
        roda(c.rotina, {n.seq});
        EXPECT_TRUE(script.Done());
        // The note takes the next form number, and its titles with it.
        const QString titulo = QString::number(numero++) + QLatin1Char('-');
        for (const auto& [linha, coluna, texto] : c.marcas)
            EXPECT_EQ(em(rd(), linha, coluna).toStdString(), QString::fromLatin1(texto).replace(QStringLiteral("5000-"), titulo).toStdString())
                << linha << "/" << coluna;
        int titulos = 0;
        for (const auto& chamada : rd()->Paginas()[0].chamadas) titulos += chamada.texto.startsWith(titulo) ? 1 : 0;
        EXPECT_EQ(titulos, c.titulos);
    }
}

// A note of three sheets on each continuous form.
TEST_F(Dromesk, GabaritosDosContinuos) {
    const struct {
        const char* gabarito;
        void (*rotina)(printing::VariavelNotaFaturada*);
    } casos[] = {
        {"continuo.dump", printing::ImpressaoNotaSaidaDromeskContinuo},
        {"fostrel.dump", printing::ImpressaoNotaSaidaDromeskFostrel},
        {"poltrava.dump", printing::ImpressaoNotaSaidaDromeskPoltrava},
    };
    int seq = 4901;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.gabarito);
        tela = std::make_unique<invoicing::TF_Nota_Faturada>();
        tela->sql_impressao = tela->Q_Imprime_Nota->SqlText();
        tela->RDprint->MostrarProgresso = false;
        Nota n;
        n.seq = seq++;
        n.numero = 7000 + n.seq;
        n.itens = 46;
        n.frete = 45.8;
        n.corpo = "MERCADORIA TRANSPORTADA SOB REFRIGERAÇÃO\r\nENTRE ZERO E QUATRO GRAUS";
        n.gruposObservacao = 1;
        n.titulos = 3;
        nota(n);
        executaSql("INSERT INTO velmo_mat.desconto_nota_saida VALUES (" + std::to_string(n.seq) + ", " + std::to_string(n.seq) +
                   ", 'PR', 2, 25.5)");
        confirmaSetup(script);
        roda(c.rotina, {n.seq});
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(rd()->Paginas().size(), 3u);
        confereGabarito(QString::fromLatin1(c.gabarito), tela->RDprint->DumpTrabalhos());
    }
}
