// The order browser's reports on the demo data: the stock allotted today to the plant's first
// sales region (products 1 to 3, product 2 sold beyond its allotment), and the print dialog on
// today's orders 7001 to 7006.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "billing/FaturamentoTeste.h"
#include "frame/U_Telas.h"
#include "orders/relatorios/U_DigitacaoPedidoConsultaSaldo.h"
#include "orders/relatorios/U_DigitacaoPedidoParametroRelatorio.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Screens.h"

using namespace platform::ui;
using orders::TF_DigitacaoPedidoConsultaSaldo;
using orders::TF_DigitacaoPedidoParametroRelatorio;

namespace {

class RelatoriosPedido : public billingtest::BibliotecaFaturamento {
protected:
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        executaSql("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, visualizar_pedidos) "
                   "VALUES (9837, upper(session_user), 'Relatórios', 1)");
        // The stock screen reads the region's allotments under the region filter.
        executaSql("UPDATE velmo_ven.parametros SET filtro_digitacao_pedido = 'R' WHERE codigo_empresa = 1");
        regiao = QString::fromStdString(valorSql("SELECT min(sequencial_regiao_venda) FROM velmo_fin.regiao_venda"));
        hoje = hojeNoServidor();
        orders::RegistraRelatoriosPedido();
    }
    // The stock screen for this search, shown; its rows' products and balances.
    QStringList saldo(const QString& regiaoVenda, const QString& equipe) {
        QStringList linhas;
        script.ExpectModal("F_DigitacaoPedidoConsultaSaldo", [&](Form& f) {
            auto& t = static_cast<TF_DigitacaoPedidoConsultaSaldo&>(f);
            for (int i = 0; i < t.DBGrid1->ViewRowCount(); ++i)
                linhas << t.DBGrid1->ViewText(i, "DESCRICAO_PRODUTO") + " | " + t.DBGrid1->ViewText(i, "DISPONIVEL");
            f.SetModalResult(mrOk);
        });
        ScreenRegistry::Open(velmo::telas::kConsultaSaldoPedido, nullptr, velmo::telas::ConsultaSaldoPedido{1, hoje, regiaoVenda, equipe});
        return linhas;
    }
    TF_DigitacaoPedidoParametroRelatorio& dialogo(const QString& modelo = {}) {
        executaSql("DELETE FROM velmo.clausula_in WHERE chave = 2; INSERT INTO velmo.clausula_in (chave, numero) "
                   "SELECT 2, g FROM generate_series(7001, 7006) g WHERE g <> 7004");
        d = Form::Create<TF_DigitacaoPedidoParametroRelatorio>(nullptr);
        d->ImprimePedidos({" AND EXISTS (SELECT 1 FROM VELMO.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = P.SEQUENCIAL_PEDIDO) ", modelo,
                           "( 01) Frigorífico"});
        d->Show();
        return *d;
    }
    void TearDown() override {
        if (d) d->Free();
        BibliotecaFaturamento::TearDown();
    }
    QString regiao;
    QDate hoje;
    TF_DigitacaoPedidoParametroRelatorio* d = nullptr;
};

// A real print commits its marks: on a clone of the demo data.
class RelatoriosImpressao : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        adminSql("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, visualizar_pedidos) "
                 "VALUES (9837, 'VELMO_LOGIN', 'Relatórios', 1)");
    }
    void TearDown() override {
        if (d) d->Free();
        BibliotecaClonada::TearDown();
    }
    void executaSql(const std::string& sql) { adminSql(sql); }
    std::string valorSql(const std::string& sql) { return db().scalar(QString::fromStdString(sql)).toString().toStdString(); }
    TF_DigitacaoPedidoParametroRelatorio& dialogo() {
        db().exec("DELETE FROM velmo.clausula_in WHERE chave = 2");
        db().exec("INSERT INTO velmo.clausula_in (chave, numero) SELECT 2, g FROM generate_series(7001, 7006) g WHERE g <> 7004");
        d = Form::Create<TF_DigitacaoPedidoParametroRelatorio>(nullptr);
        d->ImprimePedidos({" AND EXISTS (SELECT 1 FROM VELMO.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = P.SEQUENCIAL_PEDIDO) ", {},
                           "( 01) Frigorífico"});
        d->Show();
        return *d;
    }
    TF_DigitacaoPedidoParametroRelatorio* d = nullptr;
};

}  // namespace

TEST_F(RelatoriosPedido, TheStockOfTheSearchedRegionOrTeam) {
    executaSql("INSERT INTO velmo_ven.equipe_venda (codigo_equipe_venda, descricao, id_equipe_venda) VALUES ('37', 'Equipe Norte', 9371); "
               "INSERT INTO velmo_ven.disponibilidade_equipe_venda (id_disponibilidade_produto, id_equipe_venda, quantidade_inicial, "
               "quantidade_realocada, vendido) VALUES (70111, 9371, 10, 5, 1), (70112, 9371, NULL, 40, 0)");
    const std::string equipe = valorSql("SELECT codigo_equipe_venda FROM velmo_ven.equipe_venda WHERE id_equipe_venda = 9371");
    const QStringList r = saldo(regiao, "0");
    ASSERT_EQ(r.size(), 3);
    EXPECT_TRUE(r.join("\n").contains("-11,500") || r.join("\n").contains("-12,000")) << r.join("\n").toStdString();
    EXPECT_TRUE(r[0].startsWith(" 00")) << r[0].toStdString();
    EXPECT_TRUE(saldo("0", "0").isEmpty()) << "region 0 when the search is on another field";
    executaSql("UPDATE velmo_ven.parametros SET filtro_digitacao_pedido = 'E' WHERE codigo_empresa = 1");
    const QStringList e = saldo("0", QString::fromStdString(equipe));
    ASSERT_EQ(e.size(), 1) << "a share without its initial quantity is left out";
    EXPECT_TRUE(e[0].endsWith("14,000")) << e[0].toStdString();
    EXPECT_TRUE(saldo("0", "0").isEmpty());
}

TEST_F(RelatoriosPedido, ARegionThatIsNoNumberShowsTheConversionErrorAndNoScreen) {
    try {
        ScreenRegistry::Open(velmo::telas::kConsultaSaldoPedido, nullptr, velmo::telas::ConsultaSaldoPedido{1, hoje, "A1", "0"});
        ADD_FAILURE() << "the screen opened";
    } catch (const rtl::EConvertError& e) {
        EXPECT_TRUE(e.message().contains("A1")) << e.message().toStdString();
    }
    EXPECT_FALSE(orders::F_DigitacaoPedidoConsultaSaldo.Assigned());
}

TEST_F(RelatoriosPedido, TwoPrintsReadTheLogoOnceAndTheRowsAlternate) {
    int leituras = -1;
    QStringList pagina;
    script.ExpectModal("F_DigitacaoPedidoConsultaSaldo", [&](Form& f) {
        auto& t = static_cast<TF_DigitacaoPedidoConsultaSaldo&>(f);
        script.ExpectModal("F_Preview", [](Form& p) { p.SetModalResult(mrOk); });
        script.ExpectModal("F_Preview", [](Form& p) { p.SetModalResult(mrOk); });
        t.SpeedButton1->Click();
        t.SpeedButton1->Click();
        leituras = t.leiturasLogotipo;
        t.RB_RelatorioR->Gerar();
        pagina = t.RB_RelatorioR->TextosDaPagina(0);
        f.SetModalResult(mrOk);
    });
    ScreenRegistry::Open(velmo::telas::kConsultaSaldoPedido, nullptr, velmo::telas::ConsultaSaldoPedido{1, hoje, regiao, "0"});
    EXPECT_EQ(leituras, 1);
    const QString texto = pagina.join("\n");
    for (const char* t : {"Saldo Estoque", "Região de Venda:", "Saldo para Venda", "Velmo - Sistemas Corporativos - RB", "Pag.:", "Usuário:"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
}

TEST_F(RelatoriosPedido, LayoutAndFormatRules) {
    auto& t = dialogo();
    EXPECT_EQ(t.windowTitle(), "Impressão de Pedidos");
    EXPECT_FALSE(t.CheckBox2->isEnabled());
    t.RadioGroup1->Choose(TF_DigitacaoPedidoParametroRelatorio::VendaMatricial);
    EXPECT_EQ(t.RadioGroup2->ItemIndex(), TF_DigitacaoPedidoParametroRelatorio::DoisPorPagina);
    script.Expect("MessageDlg", "Opção não permitida para \"Venda (Matricial)\"", mrOk);
    t.RadioGroup2->Choose(TF_DigitacaoPedidoParametroRelatorio::Continuo);
    EXPECT_EQ(t.RadioGroup2->ItemIndex(), TF_DigitacaoPedidoParametroRelatorio::DoisPorPagina);
    EXPECT_FALSE(t.CheckBox2->isEnabled());
    t.RadioGroup1->Choose(TF_DigitacaoPedidoParametroRelatorio::Distribuicao);
    EXPECT_TRUE(t.CheckBox2->isEnabled());
    t.RadioGroup2->Choose(TF_DigitacaoPedidoParametroRelatorio::Continuo);
    EXPECT_EQ(t.RadioGroup2->ItemIndex(), TF_DigitacaoPedidoParametroRelatorio::Continuo);
    d->Free();
    d = nullptr;
    auto& b = dialogo("B");
    EXPECT_EQ(b.RadioGroup1->ItemIndex(), TF_DigitacaoPedidoParametroRelatorio::Venda);
    EXPECT_EQ(b.RadioGroup2->ItemIndex(), TF_DigitacaoPedidoParametroRelatorio::UmPorPagina);
    EXPECT_FALSE(b.RadioGroup1->isEnabled());
    EXPECT_FALSE(b.RadioGroup2->isEnabled());
    script.ExpectModal("F_Preview", [](Form& p) { p.SetModalResult(mrOk); });
    b.B_Visualiza->Click();
    EXPECT_EQ(b.UltimoRelatorio(), b.RepModeloB);
    b.RepModeloB->Gerar();
    EXPECT_EQ(b.RepModeloB->TotalPaginas(), 5) << "one order a page";
}

TEST_F(RelatoriosPedido, ReportPagesTwoPerPageOnePerPageAndContinuous) {
    auto& t = dialogo();
    struct Caso {
        int formato;
        int paginas;
    };
    // Five orders: 7001, 7002, 7003, 7005, 7006.
    for (const Caso c : {Caso{TF_DigitacaoPedidoParametroRelatorio::DoisPorPagina, 3}, Caso{TF_DigitacaoPedidoParametroRelatorio::UmPorPagina, 5},
                         Caso{TF_DigitacaoPedidoParametroRelatorio::Continuo, 2}}) {
        SCOPED_TRACE(c.formato);
        t.RadioGroup2->Choose(c.formato);
        script.ExpectModal("F_Preview", [](Form& p) { p.SetModalResult(mrOk); });
        t.B_Visualiza->Click();
        t.Report1->Gerar();
        EXPECT_EQ(t.Report1->TotalPaginas(), c.paginas) << "continuous: the orders flow, two pages of five orders";
        if (c.formato == TF_DigitacaoPedidoParametroRelatorio::DoisPorPagina) {
            const QString p1 = t.Report1->TextosDaPagina(0).join("\n"), p2 = t.Report1->TextosDaPagina(1).join("\n");
            EXPECT_TRUE(p1.contains("37001") && p1.contains("37002") && !p1.contains("37003")) << p1.toStdString();
            EXPECT_TRUE(p2.contains("37003") && p2.contains("37005")) << p2.toStdString();
        }
    }
}

TEST_F(RelatoriosPedido, TheNoticeOfTheFirstOrderAndFourDecimalPrices) {
    executaSql("UPDATE velmo_ven.item_pedido SET valor_unitario = 22.905 WHERE sequencial_item_pedido = 70012;"
               "UPDATE velmo_ven.produto SET codigo_grupo_icms = NULL");
    auto& t = dialogo();
    script.ExpectModal("F_Preview", [](Form& p) { p.SetModalResult(mrOk); });
    t.B_Visualiza->Click();
    EXPECT_TRUE(t.AvisoDivergencia()) << "the products have no ICMS group";
    t.Report1->Gerar();
    const QString p1 = t.Report1->TextosDaPagina(0).join("\n");
    EXPECT_TRUE(p1.contains("Divergência: Favor Verificar")) << p1.toStdString();
    EXPECT_TRUE(p1.contains("22,9050")) << p1.toStdString();
    EXPECT_TRUE(p1.contains("22,9000") && p1.contains("24,9000")) << "every price of that order with four decimals";
}

TEST_F(RelatoriosImpressao, DotMatrixPagesAndTheRealPrintMarksTheOrders) {
    QTemporaryDir dir;
    QSettings().setValue(QStringLiteral("Impressao/Destinos/Epson"), dir.filePath("lpt1.prn"));
    // Order 7002 gets 25 items; long customer, agent and product names with accents.
    executaSql("INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, "
               "expedido, modo_embarque, tipo_unidade_medida, valor_unitario) "
               "SELECT 79000 + g, 7002, 1 + g % 3, g, 0, 'L', 'P', 10 FROM generate_series(2, 25) g;"
               "UPDATE velmo_fin.cliente SET razao_social = 'Açougue e Frigorífico Irmãos Conceição da Serra Azul Ltda', "
               "nome_fantazia = razao_social WHERE codigo_cliente = 2");
    auto& t = dialogo();
    t.RadioGroup1->Choose(TF_DigitacaoPedidoParametroRelatorio::VendaMatricial);
    t.B_Imprime->Click();
    const auto& paginas = t.RDprint1->Paginas();
    // 7001 at 1, 7002 at 35 continued on page 2 at 35, 7003 at 1 of page 3 ...
    auto linhaDe = [&](int pagina, const QString& texto) {
        for (const auto& c : paginas[size_t(pagina)].chamadas)
            if (c.texto.contains(texto)) return c.linha;
        return -1;
    };
    ASSERT_GE(paginas.size(), 3u);
    EXPECT_EQ(linhaDe(0, "PEDIDO 37001"), 2);
    EXPECT_EQ(linhaDe(0, "PEDIDO 37002"), 36);
    EXPECT_EQ(linhaDe(0, "**Continua**"), 35 + 28);
    EXPECT_EQ(linhaDe(1, "PEDIDO 37002"), -1) << "the header is not repeated";
    EXPECT_EQ(linhaDe(1, "FAVOR CONFERIR"), 35 + 28);
    int itens2 = 0, primeira = 99;
    for (const auto& c : paginas[1].chamadas)
        if (c.coluna == 60) {
            ++itens2;
            primeira = std::min(primeira, c.linha);
        }
    EXPECT_EQ(itens2, 7) << "items 19 to 25";
    EXPECT_EQ(primeira, 35 + 11);
    EXPECT_EQ(linhaDe(2, "PEDIDO 37003"), 2);
    const QString dump = t.RDprint1->Dump();
    for (QChar ch : dump) EXPECT_LT(ch.unicode(), 128) << "an accented letter reached the output";
    for (const auto& c : paginas[0].chamadas) {
        if (c.texto.startsWith("CLIENTE")) EXPECT_LE(c.texto.size(), 49);
        if (c.texto.startsWith("VENDEDOR")) EXPECT_LE(c.texto.size(), 40);
        if (c.coluna == 10 && c.linha > 10 && c.linha < 28) EXPECT_LE(c.texto.size(), 40);
    }
    EXPECT_EQ(valorSql("SELECT string_agg(sequencial_pedido || '=' || COALESCE(impresso, '0'), ',' ORDER BY sequencial_pedido) "
                       "FROM velmo_ven.pedido WHERE sequencial_pedido BETWEEN 7001 AND 7006"),
              "7001=1,7002=1,7003=1,7004=0,7005=1,7006=1");

    // A preview marks nothing; the not-printed filter leaves the printed out, and a later click
    // without the tick lists them again.
    executaSql("UPDATE velmo_ven.pedido SET impresso = '0' WHERE sequencial_pedido IN (7001, 7002)");
    t.RadioGroup1->Choose(TF_DigitacaoPedidoParametroRelatorio::Distribuicao);
    t.CheckBox2->SetChecked(true);
    script.ExpectModal("F_Preview", [](Form& p) { p.SetModalResult(mrOk); });
    t.B_Visualiza->Click();
    t.Report2->Gerar();
    QString todas;
    for (int i = 0; i < t.Report2->TotalPaginas(); ++i) todas += t.Report2->TextosDaPagina(i).join("\n");
    EXPECT_TRUE(todas.contains("37001") && todas.contains("37002") && !todas.contains("37003")) << todas.toStdString();
    EXPECT_EQ(valorSql("SELECT COALESCE(impresso, '0') FROM velmo_ven.pedido WHERE sequencial_pedido = 7001"), "0");
    t.CheckBox2->SetChecked(false);
    script.ExpectModal("F_Preview", [](Form& p) { p.SetModalResult(mrOk); });
    t.B_Visualiza->Click();
    t.Report2->Gerar();
    todas.clear();
    for (int i = 0; i < t.Report2->TotalPaginas(); ++i) todas += t.Report2->TextosDaPagina(i).join("\n");
    EXPECT_TRUE(todas.contains("37003")) << "the filter is lifted";
}

TEST_F(RelatoriosPedido, ALongDescriptionShowsItsFirst200Characters) {
    executaSql("UPDATE velmo_ven.produto SET descricao = repeat('A', 199) || 'B' || repeat('C', 50) WHERE sequencial_produto = 1");
    const QStringList r = saldo(regiao, "0");
    const QString linha = r.filter(QStringLiteral("AB")).value(0);
    EXPECT_TRUE(linha.section(" | ", 0, 0).endsWith(QStringLiteral("AB"))) << linha.toStdString();
    EXPECT_FALSE(linha.contains(QLatin1Char('C'))) << linha.toStdString();
}

TEST_F(RelatoriosPedido, TheRatesOfTheItemsInModelB) {
    // Product 1 (order 7001's first item: 126 at 22,90 = 2.885,40) in a 12% ICMS group for the
    // customer's destination, its fiscal classification at 5% IPI.
    executaSql("INSERT INTO velmo_mat.estado (uf, codigo_regiao_uf) SELECT uf, 4 FROM velmo_fin.cliente WHERE codigo_cliente = 2 "
               "ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = 4;"
               "INSERT INTO velmo_fis.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm, aliquota_ipi) VALUES (98370, '02013000', 5);"
               "UPDATE velmo_ven.produto SET codigo_grupo_icms = 9837, codigo_classificacao_fiscal = 98370 WHERE sequencial_produto = 1;"
               "INSERT INTO velmo_ven.item_grupo_icms (codigo_grupo_icms, sequencial_categoria_pedido, destino, codigo_situacao_tributaria, aliquota) "
               "VALUES (9837, 1, 4, '000', 12)");
    struct Caso {
        int recupera, incide;
        const char* ipi;
    };
    // IPI only when the configuration recovers it and the company levies it.
    for (const Caso c : {Caso{1, 1, "5,00 144,27 3.029,67"}, Caso{0, 1, "0,00 0,00 2.885,40"}, Caso{1, 0, "0,00 0,00 2.885,40"}}) {
        SCOPED_TRACE(std::to_string(c.recupera) + std::to_string(c.incide));
        executaSql("UPDATE velmo.config_velmo SET recupera_ipi = " + std::to_string(c.recupera) +
                   "; UPDATE velmo_fis.empresa SET incide_ipi = " + std::to_string(c.incide) + " WHERE codigo_empresa = 1");
        if (d) d->Free();
        auto& b = dialogo("B");
        script.ExpectModal("F_Preview", [](Form& p) { p.SetModalResult(mrOk); });
        b.B_Visualiza->Click();
        b.RepModeloB->Gerar();
        const QString texto = b.RepModeloB->TextosDaPagina(0).join("\n");
        // Item 01: quantity, unit price, product total, ICMS %, IPI %, IPI value, item total.
        const QString linha = texto.section(QStringLiteral("01 1001 "), 1, 1).section(u'\n', 0, 0);
        EXPECT_TRUE(linha.contains(QStringLiteral("2.885,40 12,00 ") + QString::fromUtf8(c.ipi) + " ")) << texto.toStdString();
        EXPECT_FALSE(linha.endsWith(u'*')) << "the group row matches";
    }
}

TEST_F(RelatoriosPedido, TheSituationIsTheOneTheListShows) {
    // Order 7003 is closed and pending; below the agent's minimum it is incomplete, unless the
    // company cuts its orders automatically; 7006 has an item weighed.
    struct Caso {
        const char* sql;
        int pagina;
        const char* situacao;
    };
    for (const Caso c : {Caso{"", 2, "Pendente"}, Caso{"", 4, "Em Expedição"},
                         Caso{"UPDATE velmo_fin.especie_cobranca_repres SET pedido_minimo = 1000000 WHERE codigo_representante = 1", 2, "Incompleto"},
                         Caso{"UPDATE velmo_ven.parametros SET corte_automatico_pedido = 1 WHERE codigo_empresa = 1", 2, "Pendente"}}) {
        SCOPED_TRACE(c.situacao);
        if (*c.sql) executaSql(c.sql);
        if (d) d->Free();
        auto& t = dialogo();
        t.RadioGroup2->Choose(TF_DigitacaoPedidoParametroRelatorio::UmPorPagina);
        script.ExpectModal("F_Preview", [](Form& p) { p.SetModalResult(mrOk); });
        t.B_Visualiza->Click();
        t.Report1->Gerar();
        const QString p = t.Report1->TextosDaPagina(c.pagina).join("\n");
        EXPECT_TRUE(p.contains(QStringLiteral("Situação: ") + QString::fromUtf8(c.situacao))) << p.toStdString();
    }
}

namespace {

// Registrations are stored with or without their punctuation; the header shows them masked once.
TEST_F(RelatoriosPedido, TheRegistrationsShowMaskedOnceHoweverStored) {
    executaSql("UPDATE velmo_fis.empresa SET cgc = '12.345.678/0001-95' WHERE codigo_empresa = 1;"
               "UPDATE velmo_ven.entidade SET cpf_cnpj = '98765432000110' WHERE id_entidade = "
               "(SELECT c.id_entidade FROM velmo_ven.pedido p JOIN velmo_fin.cliente c ON c.codigo_cliente = p.codigo_cliente"
               "  WHERE p.sequencial_pedido = 7001)");
    auto& t = dialogo();
    t.RadioGroup2->Choose(TF_DigitacaoPedidoParametroRelatorio::UmPorPagina);
    script.ExpectModal("F_Preview", [](Form& p) { p.SetModalResult(mrOk); });
    t.B_Visualiza->Click();
    t.Report1->Gerar();
    const QString p = t.Report1->TextosDaPagina(0).join("\n");
    EXPECT_TRUE(p.contains(QStringLiteral("12.345.678/0001-95"))) << p.toStdString();
    EXPECT_TRUE(p.contains(QStringLiteral("98.765.432/0001-10"))) << p.toStdString();
}

}  // namespace
