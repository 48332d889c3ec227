// The return forms paged by a line plan (Dastrova, Dastrova Novo, Gelmaroe), run as the host runs
// them on a printer writing to a file: the golden pages, the pages a line total takes, the number
// drawn only for a return to be closed and kept only when the printer took the job, the recipient
// from the entry note's rural property, the IPI columns and the workstation's clock.
#include <gtest/gtest.h>

#include <QObject>
#include <QSettings>

#include "NotaSaidaTeste.h"
#include "fixtures/FakeCups.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "printing/DonoImpressaoDocumento.h"
#include "printing/MotorNotaSaida.h"
#include "printing/returns/MotorNotaDevolucao.h"
#include "printing/returns/U_ImpressaoNotaDevolucao.h"

using namespace notateste;

namespace devolucaodastrova {

using Rotina = void (*)(QObject*, platform::print::DotMatrixPrinter*);
const Rotina kDastrova = &printing::ImpressaoNotaDevolucaoDastrova;
const Rotina kDastrovaNovo = &printing::ImpressaoNotaDevolucaoDastrovaNovo;
const Rotina kGelmaroe = &printing::ImpressaoNotaDevolucaoGelmaroe;

QDateTime relogioFixo() { return QDateTime(QDate(2026, 12, 20), QTime(14, 5, 9)); }

class DonoPropriedade : public QObject, public printing::DonoImpressaoDocumento {
public:
    explicit DonoPropriedade(double id) : id_(id) {}
    double IdPropriedadeRural() const override { return id_; }

private:
    double id_;
};

// A return of company 1, its entry note and the one sale note it refers to; keys from 3501.
struct DevolucaoTeste {
    int id = 3501;
    int numero = 3501;          // the entry note's number
    int linhas = 3;             // product rows
    int observadas = 0;         // product rows more whose tax group has an observation
    const char* valor = "18.9";  // every row's unit value
    const char* situacao = nullptr;
    const char* situacaoNota = "D";
    int notas = 1;              // sale notes referred to
};

class DevolucaoOrcada : public NotaSaidaTeste {
protected:
    using Devolucao = DevolucaoTeste;
    using DonoComPropriedade = DonoPropriedade;
    void SetUp() override {
        NotaSaidaTeste::SetUp();
        printing::DefineRelogioEstacao(&relogioFixo);
        executaSql(
            "INSERT INTO velmo_mat.estado (uf, codigo_regiao_uf) VALUES ('PR', 1) ON CONFLICT DO NOTHING;"
            "INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao, nome) VALUES"
            " (1202, 'E', 'DEVOLUCAO', 'DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABELECIMENTO');"
            "INSERT INTO velmo_ven.grupo_icms (codigo_grupo_icms, descricao) VALUES (3501, 'SEM TEXTO'), (3502, 'DIFERIDO');"
            "INSERT INTO velmo_ven.item_grupo_icms (codigo_grupo_icms, sequencial_categoria_pedido, destino,"
            " codigo_situacao_tributaria, aliquota, observacao) VALUES (3501, 209, 1, '000', 12, NULL),"
            " (3502, 209, 1, '051', NULL, 'ICMS DIFERIDO PARCIALMENTE CONFORME O REGULAMENTO DO ESTADO DO PARANA ARTIGO 96 E SEGUINTES');"
            "INSERT INTO velmo_fis.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm) VALUES (206, '02062900');"
            "INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, unidade_medida,"
            " codigo_grupo_icms, codigo_classificacao_fiscal) SELECT 3500 + g, 200 + g, 'MIUDO ' || g,"
            " 'MIUDO BOVINO CONGELADO ' || g, CASE WHEN g % 2 = 0 THEN 'KG' ELSE 'CX' END,"
            " CASE WHEN g > 30 THEN 3502 ELSE 3501 END, 206 FROM generate_series(1, 40) g;"
            "INSERT INTO velmo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 7000);");
        imp.MostrarProgresso = false;
    }
    void TearDown() override {
        printing::DefineRelogioEstacao(nullptr);
        NotaSaidaTeste::TearDown();
    }

    void criaDevolucao(const Devolucao& d) {
        const QString s = QString::number(d.id);
        for (int n = 1; n <= d.notas; ++n) {
            Nota venda;
            venda.seq = d.id * 10 + n;
            venda.numero = 8000 + venda.seq % 1000;
            venda.itens = 0;
            criaNota(venda);
        }
        executaSql(QStringLiteral(
                       "UPDATE velmo_mat.nota_saida SET quantidade_volumes = 4 WHERE sequencial_nota_saida BETWEEN %1 * 10 AND %1 * 10 + 9;"
                       "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, data_emissao,"
                       " data_entrada, codigo_cliente, situacao, total_produtos, valor_total, valor_frete, despesas_acessorias,"
                       " especie_volumes, peso_bruto, peso_liquido, tipo_frete, sequencial_transportadora, placa_veiculo)"
                       " VALUES (%1, 1, %2, TIMESTAMP '2026-12-14 00:00', TIMESTAMP '2026-12-15 16:42:07', 4601, '%3', 1234.5,"
                       " 1280.75, 45.8, 0, 'CAIXA', 520.5, 498.25, 'C', 4601, 'ABC1D23');"
                       "INSERT INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto,"
                       " tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado) VALUES"
                       " (%1 * 10 + 1, %1, 1, 1, 1202, 1234.5, 12, 148.14);"
                       "INSERT INTO velmo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, codigo_cliente, situacao)"
                       " VALUES (%1, %1, 4601, %4);"
                       "INSERT INTO velmo_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente,"
                       " sequencial_nota_saida) SELECT %1 * 10 + g, %1, %1 * 10 + g FROM generate_series(1, %5) g;"
                       // Products by code in reverse of the rows, so each form's order is its query's; a
                       // return that refers to no sale note has no rows.
                       "INSERT INTO velmo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente,"
                       " id_devolucao_cliente_nota, sequencial_nota_saida, sequencial_produto, quantidade_devolvida, peso_devolvido,"
                       " valor_unitario) SELECT %1 * 1000 + g, %1, %1 * 10 + 1, %1 * 10 + 1, 3500 + (30 - (g - 1) % 30), 2, 10.5, %6"
                       " FROM generate_series(1, %7) g WHERE %5 > 0;"
                       "INSERT INTO velmo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente,"
                       " id_devolucao_cliente_nota, sequencial_nota_saida, sequencial_produto, quantidade_devolvida, peso_devolvido,"
                       " valor_unitario) SELECT %1 * 1000 + 900 + g, %1, %1 * 10 + 1, %1 * 10 + 1, 3530 + g, 1, 1, %6"
                       " FROM generate_series(1, %8) g WHERE %5 > 0;"
                       // The sale lines' IPI: the first product without a rate.
                       "INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,"
                       " quantidade, valor_unitario, aliquota_ipi, valor_ipi) SELECT %1 * 1000 + p - 3500, %1 * 10 + 1, p, 2, %6,"
                       " CASE WHEN p = 3530 THEN NULL ELSE 5 END, 1.89 FROM generate_series(3501, 3540) p WHERE %5 > 0;")
                       .arg(s, QString::number(d.numero), QString::fromLatin1(d.situacaoNota),
                            d.situacao ? QStringLiteral("'%1'").arg(QString::fromLatin1(d.situacao)) : QStringLiteral("NULL"),
                            QString::number(d.notas), QString::fromLatin1(d.valor), QString::number(d.linhas),
                            QString::number(d.observadas))
                       .toStdString());
    }
    void imprime(Rotina rotina, std::initializer_list<int> ids, QObject* dono = nullptr) {
        velmo::LimpaClausulaIn(0);
        for (int id : ids) velmo::InsereClausulaIn(0, (long long)id);
        QObject semPropriedade;
        rotina(dono ? dono : &semPropriedade, &imp);
    }
    std::string situacao(int id) {
        return valor("SELECT COALESCE(situacao, '-') || '/' || COALESCE(CAST(numero_nota_entrada AS text), '-')"
                     " FROM velmo_ven.devolucao_cliente WHERE id_devolucao_cliente = " + std::to_string(id));
    }
    std::string sequencia() { return valor("SELECT CAST(sequencia_nota AS text) FROM velmo_mat.nota_saida_sequencia WHERE codigo_empresa = 1"); }
    QString em(std::size_t folha, int linha, int coluna) const { return naFolha(&imp, folha, linha, coluna); }
    // The text as sent, blanks kept (the right-aligned fields).
    QString cru(std::size_t folha, int linha, int coluna) const {
        QStringList t;
        for (const auto& c : imp.Paginas()[folha - 1].chamadas)
            if (c.linha == linha && c.coluna == coluna) t << c.texto;
        return t.join(QLatin1Char('|'));
    }
    // The lines of a page's item area (19 to 39) that print at this column.
    QList<int> linhasEm(std::size_t folha, int coluna) const {
        QList<int> r;
        for (const auto& c : imp.Paginas()[folha - 1].chamadas)
            if (c.coluna == coluna && c.linha >= 19 && c.linha <= 39) r << c.linha;
        return r;
    }
    // Lines from..to.
    static QList<int> de(int primeira, int ultima) {
        QList<int> r;
        for (int l = primeira; l <= ultima; ++l) r << l;
        return r;
    }

    platform::print::DotMatrixPrinter imp;
};

}  // namespace devolucaodastrova

using devolucaodastrova::DevolucaoOrcada;

// The three forms' golden pages. Dastrova: 21 lines to the entry note's rural property (its
// district and phone missing: the customer's), the postal code grouped on the second page, the
// checkpoint code of the plant's setting. Dastrova Novo: one page with the IPI columns, a row with
// no IPI rate (the form's own overlaps of the quantity and the IPI rate recorded). Gelmaroe: 20
// lines over two pages, the volumes of its two sale notes. No field past the page's width.
TEST_F(DevolucaoOrcada, Gabaritos) {
    executaSql("INSERT INTO velmo_coop.propriedade_rural (id_propriedade_rural, nome, endereco, cidade, cep, uf, inscricao_estadual, cgc)"
               " VALUES (3501, 'SITIO BOA VISTA', 'ESTRADA DO CAFE KM 4', 'CRUZEIRO DO OESTE', '87400000', 'PR', '9087654321',"
               " '99888777000166')");
    QSettings().setValue(QStringLiteral("ImpressaoNotaSaida/Dastrova/PostoFiscal"), QStringLiteral("PR-0417"));
    const struct {
        devolucaodastrova::Rotina rotina;
        const char* gabarito;
        Devolucao d;
        const char* geometria;
    } casos[] = {
        {devolucaodastrova::kDastrova, "dastrova.dump", {3501, 3501, 20, 1}, "68 linhas x 137 colunas, 8 lpp, S17cpp, papel 13,60 pol"},
        {devolucaodastrova::kDastrovaNovo, "dastrova_novo.dump", {3502, 3502, 4, 1}, "68 linhas x 137 colunas, 8 lpp, S17cpp, papel 13,60 pol"},
        {devolucaodastrova::kGelmaroe, "gelmaroe.dump", {3503, 3503, 18, 1, "18.9", nullptr, "D", 2},
         "66 linhas x 140 colunas, 6 lpp, S12cpp, papel 13,60 pol"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.gabarito);
        criaDevolucao(c.d);
        executaSql("UPDATE velmo_ven.devolucao_cliente SET observacao = 'DEVOLUCAO POR AVARIA NO TRANSPORTE DA CARGA' WHERE id_devolucao_cliente = " +
                   std::to_string(c.d.id) + ";UPDATE velmo_mat.nota_entrada SET id_propriedade_rural = 3501 WHERE sequencial_nota_entrada = " +
                   std::to_string(c.d.id));
        imprime(c.rotina, {c.d.id});
        EXPECT_TRUE(imp.Enviado());
        const QString dump = imp.Dump();
        EXPECT_FALSE(dump.contains(QStringLiteral("(largura do papel)")));
        EXPECT_TRUE(dump.section(QLatin1Char('\n'), 0, 0).endsWith(QString::fromLatin1(c.geometria))) << dump.left(80).toStdString();
        notateste::confereGabarito(QString::fromLatin1(c.gabarito), dump, QStringLiteral("nota_devolucao"));
    }
    // Dastrova: numbered 7001, addressed to the property column by column.
    EXPECT_EQ(situacao(3501), "I/7001");
    EXPECT_EQ(situacao(3502), "I/7002");
    EXPECT_EQ(situacao(3503), "I/3503");
}

// Dastrova's pages by line total: 19 lines on one page (19 to 37); 21 break after the 19th, the
// carried-forward line on 38 and the rest below the brought-forward line; 37 fill two pages and
// leave the totals to a third without rows or brought-forward line. An observed row counts two
// lines; rows of value 0 bring nothing forward until the total is not 0.
TEST_F(DevolucaoOrcada, PaginasDaDastrovaPeloTotalDeLinhas) {
    const struct {
        const char* caso;
        int linhas, observadas;
        const char* valor;
        std::size_t folhas;
        QList<int> folha1, folha2;  // the lines with a row's code (column 24)
        QString trazido;            // page 2, line 19, column 32
    } casos[] = {
        {"19 linhas", 19, 0, "18.9", 1, de(19, 37), {}, {}},
        {"20 linhas", 20, 0, "18.9", 1, de(19, 38), {}, {}},
        {"21 linhas", 21, 0, "18.9", 2, de(19, 37), {20, 21}, QStringLiteral("DE TRANSPORTE .....  718,20")},
        {"37 linhas", 37, 0, "18.9", 3, de(19, 37), de(20, 37), QStringLiteral("DE TRANSPORTE .....  718,20")},
        {"19 linhas e uma observada: 21", 19, 1, "18.9", 2, de(19, 37), {20}, QStringLiteral("DE TRANSPORTE .....  718,20")},
        {"21 linhas de valor 0", 21, 0, "0", 2, de(19, 37), {19, 20}, {}},
    };
    int id = 3501;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Devolucao d;
        d.id = d.numero = id;
        d.linhas = c.linhas;
        d.observadas = c.observadas;
        d.valor = c.valor;
        criaDevolucao(d);
        imprime(devolucaodastrova::kDastrova, {id});
        ASSERT_EQ(imp.Paginas().size(), c.folhas);
        EXPECT_EQ(linhasEm(1, 24), c.folha1);
        if (c.folhas > 1) {
            EXPECT_EQ(linhasEm(2, 24), c.folha2);
            EXPECT_EQ(em(1, 38, 32), QStringLiteral("A TRANSPORTAR....    ") + (c.valor == std::string("0") ? "0,00" : "718,20"));
            EXPECT_EQ(em(1, 50, 64), QStringLiteral("DIVERSAS"));
            EXPECT_EQ(em(1, 41, 24), QStringLiteral("******"));
            EXPECT_EQ(em(1, 64, 124), QString::number(7000 + id - 3500));
            EXPECT_EQ(em(2, 19, 32), c.trazido);
        }
        // Only the last page carries the totals, the return's observation lines and no carried line.
        EXPECT_EQ(cru(c.folhas, 43, 105), QStringLiteral("             1.280,75"));
        if (c.folhas == 3) {
            EXPECT_TRUE(linhasEm(3, 24).isEmpty());
            EXPECT_TRUE(linhasEm(3, 32).isEmpty());
            EXPECT_EQ(em(2, 38, 32), QStringLiteral("A TRANSPORTAR....    1.398,60"));
        }
        if (c.observadas) EXPECT_EQ(em(2, 21, 33), QStringLiteral("ICMS DIFERIDO PARCIALMENTE CONFORME O REGULAMENTO DO ESTADO DO PARANA ARTIGO 96 E SEGUINTES").left(80).trimmed());
        ++id;
    }
}

// Past the plan (Dastrova's 200 lines plan ten breaks, the eleventh page fills up): a page still
// opens for the rows that follow, so no row prints below the item area or on a page that carried
// its total.
TEST_F(DevolucaoOrcada, PlanoEsgotadoAbrePaginaParaAsLinhasQueSeguem) {
    Devolucao d;
    d.linhas = 200;
    criaDevolucao(d);
    imprime(devolucaodastrova::kDastrova, {3501});
    ASSERT_EQ(imp.Paginas().size(), 12u);
    for (std::size_t f = 1; f <= 12; ++f) {
        SCOPED_TRACE(f);
        const QList<int> linhas = linhasEm(f, 24);
        ASSERT_FALSE(linhas.isEmpty());
        EXPECT_LE(linhas.last(), 37);
        EXPECT_EQ(em(f, 38, 32).startsWith(QStringLiteral("A TRANSPORTAR")), f < 12);
        EXPECT_EQ(em(f, 19, 32).startsWith(QStringLiteral("DE TRANSPORTE")), f > 1);
    }
    EXPECT_EQ(cru(12, 20, 24), QStringLiteral("    211"));

    // Gelmaroe plans 36 rows on two pages of 18; the second holds 17 below its brought-forward
    // line, and the last row gets a third page.
    Devolucao g;
    g.id = g.numero = 3502;
    g.linhas = 36;
    criaDevolucao(g);
    imprime(devolucaodastrova::kGelmaroe, {3502});
    ASSERT_EQ(imp.Paginas().size(), 3u);
    EXPECT_EQ(linhasEm(2, 1), de(22, 38));
    EXPECT_EQ(em(2, 39, 28), QStringLiteral("A TRANSPORTAR....    1.323,00"));
    EXPECT_EQ(em(2, 63, 124), QStringLiteral("3502"));
    EXPECT_EQ(linhasEm(3, 1), (QList<int>{22}));
}

// Two returns in one run, in entry-note order: each starts its pages and its running total afresh.
TEST_F(DevolucaoOrcada, DuasDevolucoesComContadoresProprios) {
    Devolucao a;
    a.id = 3501;
    a.numero = 3600;
    a.linhas = 21;
    criaDevolucao(a);
    Devolucao b;
    b.id = 3502;
    b.numero = 3550;
    b.linhas = 21;
    b.valor = "10";
    criaDevolucao(b);
    imprime(devolucaodastrova::kDastrova, {3501, 3502});
    ASSERT_EQ(imp.Paginas().size(), 4u);
    // 3502 first (entry note 3550), numbered first.
    EXPECT_EQ(em(1, 3, 130), QStringLiteral("7001"));
    EXPECT_EQ(em(1, 38, 32), QStringLiteral("A TRANSPORTAR....    380,00"));
    EXPECT_EQ(em(2, 19, 32), QStringLiteral("DE TRANSPORTE .....  380,00"));
    EXPECT_EQ(em(3, 3, 130), QStringLiteral("7002"));
    EXPECT_EQ(em(3, 38, 32), QStringLiteral("A TRANSPORTAR....    718,20"));
    EXPECT_EQ(em(4, 19, 32), QStringLiteral("DE TRANSPORTE .....  718,20"));
    EXPECT_EQ(linhasEm(4, 24), (QList<int>{20, 21}));
    EXPECT_EQ(situacao(3502), "I/7001");
    EXPECT_EQ(situacao(3501), "I/7002");
    EXPECT_EQ(sequencia(), "7002");
}

// The form number: a draw ending in six zeros is skipped, the printed form is the last six digits
// or the whole shorter number; a printed return reprints its recorded number without a draw or a
// lock; a return whose entry note is cancelled draws nothing and nothing is written.
TEST_F(DevolucaoOrcada, NumerosDoFormulario) {
    const struct {
        const char* caso;
        const char* sequencia;
        const char* situacao;
        const char* situacaoNota;
        const char* impresso;
        const char* depois;      // the return's state and number
        const char* sequenciaDepois;
        bool trava;
    } casos[] = {
        {"999999 salta um milhao", "999999", nullptr, "D", "000001", "I/1000001", "1000001", true},
        {"sete digitos", "1234566", nullptr, "D", "234567", "I/1234567", "1234567", true},
        {"quatro digitos", "1233", nullptr, "D", "1234", "I/1234", "1234", true},
        {"ja impressa", "5000", "I", "D", "4321", "I/4321", "5000", false},
        {"nota de entrada cancelada", "5000", nullptr, "C", "3501", "-/-", "5000", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executaSql("DELETE FROM velmo_ven.devolucao_cliente_item; DELETE FROM velmo_ven.devolucao_cliente_nota;"
                   "DELETE FROM velmo_ven.devolucao_cliente; DELETE FROM velmo_fis.tributacao_entrada; DELETE FROM velmo_mat.nota_entrada;"
                   "DELETE FROM velmo_ven.item_saida_produto; DELETE FROM velmo_mat.nota_saida; DELETE FROM velmo_ven.pedido;"
                   "DELETE FROM velmo_ven.romaneio;"
                   "UPDATE velmo_mat.nota_saida_sequencia SET sequencia_nota = " + std::string(c.sequencia));
        Devolucao d;
        d.situacao = c.situacao;
        d.situacaoNota = c.situacaoNota;
        criaDevolucao(d);
        if (c.situacao) executaSql("UPDATE velmo_ven.devolucao_cliente SET numero_nota_entrada = 4321");
        velmo::LimpaClausulaIn(0);
        velmo::InsereClausulaIn(0, 3501LL);
        QObject dono;
        printing::MotorNotaDevolucao motor(&dono, imp, printing::LayoutDevolucaoDastrova());
        motor.Executa();
        EXPECT_EQ(em(1, 3, 130), QString::fromLatin1(c.impresso));
        EXPECT_EQ(em(1, 64, 124), QString::fromLatin1(c.impresso));
        EXPECT_EQ(situacao(3501), c.depois);
        EXPECT_EQ(sequencia(), c.sequenciaDepois);
        EXPECT_EQ(motor.TemposBloqueioMs().size(), c.trava ? 1u : 0u);
    }
}

// The number is drawn in the run's transaction: an open transaction of the caller is refused before
// anything; a print system that refuses the job leaves the return unmarked and the sequence as it
// was, and the next run draws the same number.
TEST_F(DevolucaoOrcada, NumeroSoFicaComOTrabalhoAceito) {
    Devolucao d;
    criaDevolucao(d);
    db->startTransaction();
    try {
        imprime(devolucaodastrova::kDastrova, {3501});
        ADD_FAILURE() << "an open transaction must be refused";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("A impressão das notas não pode começar com uma transação em aberto. Nada foi impresso."));
    }
    db->rollback();
    fakes::FakeCups cups;
    QSettings().setValue(QStringLiteral("Impressao/Destinos/Epson"), QStringLiteral("EPSON_FX"));
    cups.Recusa("fila parada");
    for (auto rotina : {devolucaodastrova::kDastrova, devolucaodastrova::kGelmaroe}) {
        EXPECT_THROW(imprime(rotina, {3501}), platform::print::ErroImpressao);
        EXPECT_EQ(situacao(3501), "-/-");
        EXPECT_EQ(sequencia(), "7000");
        EXPECT_FALSE(db->inTransaction());
    }
    cups.Aceita();
    imprime(devolucaodastrova::kDastrova, {3501});
    EXPECT_EQ(situacao(3501), "I/7001");
    EXPECT_EQ(sequencia(), "7001");
}

// A company with no form numbering: the clerk is told, nothing is printed or written; its printed
// returns still reprint.
TEST_F(DevolucaoOrcada, EmpresaSemNumeracaoNadaImprime) {
    Devolucao d;
    criaDevolucao(d);
    executaSql("DELETE FROM velmo_mat.nota_saida_sequencia");
    script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("A empresa 1 não tem sequência de notas cadastrada: nada foi impresso."),
                  platform::ui::mbOK);
    EXPECT_THROW(imprime(devolucaodastrova::kDastrova, {3501}), rtl::EAbort);
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(imp.Paginas().empty());
    EXPECT_EQ(situacao(3501), "-/-");
    executaSql("UPDATE velmo_ven.devolucao_cliente SET situacao = 'I', numero_nota_entrada = 2935");
    imprime(devolucaodastrova::kDastrova, {3501});
    EXPECT_EQ(em(1, 3, 130), QStringLiteral("2935"));
}

// Dastrova Novo: the IPI rate and value beside the ICMS rate, a rate not stored as its sign alone in
// three columns; the checkpoint code from the plant's setting, else empty.
TEST_F(DevolucaoOrcada, DastrovaNovoIpiEPostoFiscal) {
    Devolucao d;
    d.linhas = 2;
    d.observadas = 1;
    criaDevolucao(d);
    QSettings().setValue(QStringLiteral("ImpressaoNotaSaida/DastrovaNovo/PostoFiscal"), QStringLiteral("PR-0999"));
    imprime(devolucaodastrova::kDastrovaNovo, {3501});
    ASSERT_EQ(imp.Paginas().size(), 1u);
    // Product 230 (no IPI rate), 229, then the observed 231 with its observation below it.
    EXPECT_EQ(cru(1, 19, 24), QStringLiteral("    230"));
    EXPECT_EQ(cru(1, 19, 127), QStringLiteral("  %"));
    EXPECT_EQ(cru(1, 20, 127), QStringLiteral(" 5%"));
    EXPECT_EQ(cru(1, 20, 129), QStringLiteral("     1,89"));
    EXPECT_EQ(em(1, 20, 123), QStringLiteral("12%"));
    EXPECT_EQ(cru(1, 21, 123), QStringLiteral("  %"));
    EXPECT_EQ(cru(1, 21, 111), QStringLiteral("      18,90"));
    EXPECT_EQ(linhasEm(1, 33).mid(0, 4), (QList<int>{19, 20, 21, 22}));
    EXPECT_EQ(em(1, 53, 78), QStringLiteral("CODIGO DO POSTO FISCAL: PR-0999"));
    // Dastrova's own form reads its own setting.
    imprime(devolucaodastrova::kDastrova, {3501});
    EXPECT_EQ(cru(1, 53, 78), QStringLiteral("CODIGO DO POSTO FISCAL: "));
    EXPECT_EQ(cru(1, 21, 133), QStringLiteral("    %"));
}

// Gelmaroe: 18 lines on one page; 19 carry the total, strike the boxes and print the number on 63,
// the next page brings it forward; the workstation's time on the first page and the entry's on the
// next; the owner's rural property; no sale note, no volumes.
TEST_F(DevolucaoOrcada, GelmaroePaginasHoraEVolumes) {
    const struct {
        int linhas, notas;
        std::size_t folhas;
        const char* volumes;
    } casos[] = {{18, 1, 1, "4"}, {19, 2, 2, "8"}, {0, 0, 1, ""}};
    executaSql("INSERT INTO velmo_coop.propriedade_rural (id_propriedade_rural, nome, endereco, bairro, cidade, cep, uf, inscricao_produtor)"
               " VALUES (3501, 'SITIO', 'ESTRADA DO CAFE KM 4', NULL, 'CRUZEIRO DO OESTE', '87400-000', 'PR', 'PR-123')");
    DonoComPropriedade dono(3501);
    int id = 3501;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linhas);
        Devolucao d;
        d.id = d.numero = id;
        d.linhas = c.linhas;
        d.notas = c.notas;
        criaDevolucao(d);
        imprime(devolucaodastrova::kGelmaroe, {id}, &dono);
        ASSERT_EQ(imp.Paginas().size(), c.folhas);
        EXPECT_EQ(em(1, 14, 126), QStringLiteral("14:05:09"));
        EXPECT_EQ(em(1, 12, 2), QStringLiteral("ESTRADA DO CAFE KM 4"));
        EXPECT_EQ(em(1, 12, 65), QStringLiteral("0"));
        EXPECT_EQ(em(1, 14, 90), QStringLiteral("PR-123"));
        EXPECT_EQ(em(1, 3, 124), QString::number(id));
        EXPECT_EQ(em(c.folhas, 51, 4), QString::fromLatin1(c.volumes));
        EXPECT_EQ(em(c.folhas, 53, 23).isEmpty(), c.notas == 0);
        if (c.folhas == 1) {
            EXPECT_EQ(linhasEm(1, 1), de(21, 20 + c.linhas));
            EXPECT_TRUE(em(1, 39, 28).isEmpty());
        } else {
            EXPECT_EQ(em(1, 39, 28), QStringLiteral("A TRANSPORTAR....    680,40"));
            EXPECT_EQ(em(1, 42, 14), QStringLiteral("******"));
            EXPECT_EQ(em(1, 51, 127), QStringLiteral("*******"));
            EXPECT_EQ(em(1, 63, 124), QString::number(id));
            EXPECT_TRUE(em(1, 62, 124).isEmpty());
            EXPECT_EQ(em(2, 21, 10), QStringLiteral("DE TRANSPORTE .....  680,40"));
            EXPECT_EQ(linhasEm(2, 1), (QList<int>{22}));
            EXPECT_EQ(em(2, 14, 126), QStringLiteral("16:42:07"));
            EXPECT_EQ(em(2, 12, 104), QStringLiteral("87400-000"));
            EXPECT_EQ(em(2, 62, 124), QString::number(id));
        }
        EXPECT_EQ(situacao(id), "I/" + std::to_string(id));
        ++id;
    }
}

// Gelmaroe's number whatever the switch: the entry note's, printed and recorded; a return whose
// entry note is cancelled is printed and not marked; a return already marked keeps its recorded
// number and is not marked again.
TEST_F(DevolucaoOrcada, GelmaroeNumeroEFechamento) {
    executaSql("UPDATE velmo.config_velmo SET controla_formulario = 1");
    const struct {
        const char* situacao;
        const char* situacaoNota;
        const char* impresso;
        const char* depois;
    } casos[] = {{nullptr, "D", "3501", "I/3501"}, {nullptr, "C", "3502", "-/-"}, {"I", "D", "4321", "I/4321"}};
    int id = 3501;
    for (const auto& c : casos) {
        SCOPED_TRACE(id);
        Devolucao d;
        d.id = d.numero = id;
        d.situacao = c.situacao;
        d.situacaoNota = c.situacaoNota;
        criaDevolucao(d);
        if (c.situacao) executaSql("UPDATE velmo_ven.devolucao_cliente SET numero_nota_entrada = 4321 WHERE id_devolucao_cliente = " + std::to_string(id));
        imprime(devolucaodastrova::kGelmaroe, {id});
        EXPECT_EQ(em(1, 3, 124), QString::fromLatin1(c.impresso));
        EXPECT_EQ(em(1, 62, 124), QString::fromLatin1(c.impresso));
        EXPECT_EQ(situacao(id), c.depois);
        ++id;
    }
}

// Dastrova's recipient: a customer abroad prints no registration, postal code or state, even
// with a rural property that has them; the rest still comes from the property.
TEST_F(DevolucaoOrcada, DastrovaClienteDoExterior) {
    Devolucao d;
    criaDevolucao(d);
    executaSql("INSERT INTO velmo_coop.propriedade_rural (id_propriedade_rural, nome, endereco, cidade, cep, uf, inscricao_estadual)"
               " VALUES (3501, 'ESTANCIA', 'RUTA 3 KM 40', 'SALTO', '50000000', 'PR', '123')");
    executaSql("UPDATE velmo_mat.nota_entrada SET codigo_cliente = 4603, id_propriedade_rural = 3501;"
               "UPDATE velmo_ven.devolucao_cliente SET codigo_cliente = 4603");
    imprime(devolucaodastrova::kDastrova, {3501});
    EXPECT_EQ(em(1, 11, 24), QStringLiteral("4603- IMPORTADORA DEL PLATA SA"));
    EXPECT_EQ(em(1, 13, 24), QStringLiteral("RUTA 3 KM 40"));
    EXPECT_EQ(em(1, 15, 24), QStringLiteral("SALTO"));
    for (const auto& [linha, coluna] : {std::pair{13, 109}, std::pair{15, 92}, std::pair{15, 102}})
        EXPECT_TRUE(em(1, linha, coluna).isEmpty()) << linha << "/" << coluna;
}
