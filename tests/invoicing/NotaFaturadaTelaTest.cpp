// The invoiced-notes screen shown from the billing screen on a billed load of the demo data:
// the visible rows with their states and colours, the totals and the legend.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QColor>
#include <QRegularExpression>
#include <QItemSelectionModel>
#include <QTableView>

#include "billing/FaturamentoTeste.h"
#include "fixtures/Parametros.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Controls.h"

using invoicing::F_Nota_Faturada;
using platform::ui::mrOk;
using platform::ui::mrYes;

namespace {

// Besides the demo's cancelled and denied notes of the billed load (numbers 3901 and 3902, below the billed ones).
const char kNotasExtras[] =
    // A stand-alone note of the load is not listed.
    "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_romaneio,"
    " especie, serie, situacao, valor_total, origem) VALUES (9803, 9803, 1, 9, 'NF', '1', 'G', 900, 'M');";

// A note to print with every table its header row reads: the customer's own address differs
// from its entity's, and the load has a second order loaded earlier.
const char kNotaImpressao[] =
    "INSERT INTO velmo_fin.cidade (id_cidade, descricao, uf) VALUES (9820, 'São Paulo', 'SP'), (9821, 'Curitiba', 'PR');"
    "INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, endereco, numero, bairro, codigo_cidade, uf, cep, telefone, cgc, inscricao_estadual) VALUES (9820, 77, 'Casa de Carnes Boi', 'J', 'Av. Brasil', '500', 'Jardins', 9820, 'SP', '01000-000', '1133334444', '12.345.678/0001-90', '111222333');"
    "INSERT INTO velmo_fin.cliente (codigo_cliente, uf, cgc, razao_social, nome_fantazia, inscricao_estadual, id_entidade, endereco, numero, bairro, codigo_cidade, cep, telefone) VALUES (9820, 'PR', '99887766000155', 'Boi Gordo Ltda', 'Boi Gordo', '9090', 9820, 'Rua XV', '12', 'Batel', 9821, '80000-000', '4130303030');"
    "INSERT INTO velmo_fin.representante (codigo_representante, razao_social, nome_fantasia) VALUES (9820, 'Representacoes Ze', 'Ze Vendas');"
    "INSERT INTO velmo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (9820, 'Boleto', 'CO');"
    "INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, serie, especie) VALUES (9820, 'Venda Frig', '1', 'NF');"
    "INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, placa_veiculo) VALUES (9820, 1, 'ABC1D23');"
    "INSERT INTO velmo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao) VALUES (9820, '030', '30/60 dias');"
    "INSERT INTO velmo_ven.parcela_condicao_pagamento (sequencial_condicao_pagamento, parcela, dias) VALUES (9820, 1, 30), (9820, 2, 60);"
    "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante, id_especie_cobranca, sequencial_romaneio, ordem_carregamento, sequencial_condicao_pagamento) VALUES (9820, 5551, 1, 9820, 9820, 9820, 9820, 3, 9820), (9821, 5552, 1, 9820, 9820, 9820, 9820, 2, NULL);"
    "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido, sequencial_romaneio, codigo_cliente, sequencial_categoria_pedido, tipo_frete, situacao, especie, serie) VALUES (9820, 4321, 1, 9820, 9820, 9820, 9820, 'F', 'G', 'NF', '1'), (9821, 4322, 1, 9821, 9820, 9820, 9820, 'C', 'G', 'NF', '1');";

// The header columns of a printed note, in order; the second region is the order's.
const char kColunasImprimeNota[] =
    "SEQUENCIAL_NOTA_SAIDA NOTA_SAIDA SEQUENCIAL_PEDIDO CODIGO_FORNECEDOR ESPECIE SERIE DATA_SAIDA HORA_SAIDA "
    "DATA_EMISSAO TOTAL_PRODUTOS VALOR_TOTAL OBSERVACOES DESCONTO FRETE DESPESAS_ACESSORIAS OBSERVACOES_LIVROS_FISCAIS "
    "OBSERVACOES_CORPO OBSERVACOES_ADICIONAIS QUANTIDADE_VOLUMES ESPECIE_VOLUMES MARCA SITUACAO PRORROGACAO_VENCIMENTO "
    "DESCONTO_VALOR SEQUENCIAL_ROMANEIO VALOR_ICMS_FRETE TIPO_FRETE SEQUENCIAL_LANCAMENTO PESO_BRUTO PESO_LIQUIDO "
    "PRAZO_PAGAMENTO DIAS NOME_CLIENTE NOME_ENTIDADE_CLIENTE CODIGO_CLIENTE SEQUENCIAL_MODELO_ROTULO "
    "SEQUENCIAL_REGIAO_VENDA RAZAO_SOCIAL_CLIENTE NOME_FANTAZIA ENDERECO_CLIENTE BAIRRO_CLIENTE CGC_CLIENTE "
    "INSCRICAO_ESTADUAL_CLIENTE E_MAIL FONE_CLIENTE FAX_CLIENTE CEP_COBRANCA CIDADE_CLIENTE CIDADE_COBRANCA CAIXA_POSTAL "
    "ENDERECO_COBRANCA BAIRRO_COBRANCA UF_COBRANCA TIPO_ENTIDADE CEP_CLIENTE E_MAIL_COBRANCA FONE_COBRANCA FAX_COBRANCA "
    "CAIXA_POSTAL_COBRANCA TIPO_PESSOA UF_CLIENTE CGC_MATRIZ CODIGO_CONTA_CONTABIL SUFRAMA DATA_VALIDADE_SUFRAMA "
    "LIMITE_CREDITO PONTO_REFERENCIA RAMO_ATIVIDADE TIPO_PESSOA_TRANSP SEQUENCIAL_TRANSPORTADORA "
    "RAZAO_SOCIAL_TRANSPORTADORA ENDERECO_TRANSPORTADORA BAIRRO_TRANSPORTADORA CIDADE_TRANSPORTADORA CEP_TRANSPORTADORA "
    "UF_TRANSPORTADORA CGC_TRANSPORTADORA INSCRICAO_ESTADUAL_TRANSP FONE_TRANSPORTADORA FAX_TRANSPORTADORA PLACA_VEICULO "
    "CODIGO_EMPRESA NUMERO_PEDIDO PEDIDO_CLIENTE CODIGO_REPRESENTANTE OBSERVACAO_NOTA OBSERVACAO_CORPO_NOTA "
    "DESCONTO_PROMOCIONAL DESCONTO_CONCEDIDO SEQUENCIAL_REDESPACHO VALOR_FRETE DESCONTO_DUPLICATA ORDEM_CARREGAMENTO "
    "MENOR_ORDEM_CARREGAMENTO FRETE_ROMANEIO EMBARCACAO TIPO_TRANSPORTE REPRESENTANTE_FANTASIA "
    "NOME_FANTASIA_REPRESENTANTE FONE_REPRESENTANTE CODIGO_NATUREZA_OPERACAO DESCRICAO_NATUREZA_OPERACAO BASE_ICMS "
    "IMPOSTO_ICMS VALOR_TOTAL_IPI DESCRICAO_CATEGORIA TIPO DESTACA_ICMS SELO_FISCAL SEQUENCIAL_REGIAO_VENDA_1 DATA_PEDIDO "
    "CATEGORIA_PEDIDO_NOTA CALCULA_FRETE CATEGORIA_SEROSA CALCULA_ICMS_SOBRE_FRETE SERIE_CATEGORIA ESPECIE_CATEGORIA "
    "FILIAL_LOCAL_ENTREGA VALIDA_SUFRAMA BASE_ICMS_SUBSTITUICAO IMPOSTO_ICMS_SUBSTITUICAO VENDA_ORGAO_PUBLICO";

}  // namespace

// The screen created with the billing screen, which stands on the billed load.
template <class Base>
class NaCargaFaturada : public Base {
protected:
    // The order matters. The invoiced-notes screen is registered before the billing screen opens,
    // because it is created along with it, and both inserts come before the search that loads the
    // rows. A failed assertion here is fatal and keeps the test body from running, so the tests
    // may dereference both screens without checking them again.
    void SetUp() override {
        Base::SetUp();
        // The user name is taken from the database session itself, so the employee found for the
        // current login is this one, with the rights to alter notes and cancel orders switched on
        // whatever role runs the tests.
        this->executaSql("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, alterar_nota_saida,"
                         " cancelar_pedido) VALUES (9801, upper(session_user), 'Faturista', 1, 1);");
        this->executaSql(kNotasExtras);
        invoicing::RegistraNotaFaturada();
        velmo::executa_faturamento(0);
        ASSERT_TRUE(billing::F_Faturamento.Assigned());
        auto& fat = *billing::F_Faturamento;
        fat.cbFaturados->SetChecked(true);
        fat.B_Localiza->Press();
        // The notes screen follows the load the billing query stands on. Without this move the
        // caption and list would belong to whichever load the search left current.
        ASSERT_TRUE(fat.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", demo::RomaneioFaturado));
        ASSERT_TRUE(F_Nota_Faturada.Assigned());
    }
};
using NotaFaturadaTela = NaCargaFaturada<billingtest::BibliotecaFaturamento>;

// Expected figures are read from the database with the rule the screen should follow, so the test
// holds when the demo load gains notes. The fixed parts are the cancelled and denied notes, which
// sort first and therefore take view rows 0 and 1.
TEST_F(NotaFaturadaTela, ShowsTheLoadsNotesWithTheirStatesTotalsAndLegend) {
    auto& f = *F_Nota_Faturada;
    f.Show();
    EXPECT_EQ(f.Caption(), QStringLiteral("Notas Faturadas  -  Romaneio: %1").arg(demo::RomaneioFaturado));

    // What the database says the load has, stand-alone notes aside.
    const int geradas = std::stoi(valorSql("SELECT count(*) FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 9"
                                           " AND situacao = 'G' AND origem <> 'M'"));
    // FM drops the padding and the final 0D00 keeps at least one digit and two decimals, so 1234.5
    // comes out as 1,234.50 on a server with English marks. The marks are exchanged further down
    // before comparing.
    const std::string total = valorSql(
        "SELECT to_char(sum(valor_total), 'FM999G999G990D00') FROM velmo_mat.nota_saida"
        " WHERE sequencial_romaneio = 9 AND situacao = 'G' AND origem <> 'M'");
    // At least one generated note is needed: the colour checks below read view row 2, which is the
    // first generated one, and the sum over no rows would be null.
    ASSERT_GT(geradas, 0);

    auto& g = *f.DBGrid1;
    // Note 9803 belongs to the same load and is in state G, but its origin is M. If it were
    // listed, the count would be one too high.
    ASSERT_EQ(g.ViewRowCount(), geradas + 2);  // and the cancelled and the denied
    QStringList notas, estados;
    for (int r = 0; r < g.ViewRowCount(); ++r) {
        notas << g.ViewText(r, "NOTA_SAIDA");
        estados << g.ViewText(r, "DESCRICAO_SITUACAO");
    }
    EXPECT_FALSE(notas.contains("9803"));
    // Both lists are filled in the same loop, so position r is the same note in each. The two
    // checks together tie 3901 to Cancelada and 3902 to Denegada.
    EXPECT_EQ(notas.mid(0, 2), QStringList({"3901", "3902"}));  // ordered by number
    EXPECT_EQ(estados.mid(0, 2), QStringList({"Cancelada", "Denegada"}));
    EXPECT_EQ(estados.count("Gerada"), geradas);

    // The rows' letters in their state's colour (the focused row has colours of its own).
    auto* m = g.View()->model();
    // Row 1 is the denied note and row 2 the first generated one. Row 0 is left out because the
    // list opens with the focus near the top, and a focused row would not show its state's colour.
    const struct {
        int linha;
        QColor letra;
    } cores[] = {{1, QColor(0x1D9DA5)}, {2, QColor(0x008000)}};
    for (const auto& c : cores) {
        SCOPED_TRACE(c.linha);
        // Guards the premise of the colour check: if the focus ever landed on one of these rows,
        // the failure would point here instead of at a wrong colour.
        ASSERT_NE(c.linha, g.FocusedViewRow());
        const QModelIndex nota = m->index(c.linha, g.ColumnIndex("NOTA_SAIDA"));
        // Comparing name() reduces both colours to text such as #008000, which ignores how each
        // QColor was built and reads well in a failure message.
        EXPECT_EQ(nota.data(Qt::ForegroundRole).value<QColor>().name(), c.letra.name());
    }
    EXPECT_EQ(m->index(2, g.ColumnIndex("SELO_FISCAL_DIGITO")).data(Qt::BackgroundRole).value<QColor>().name(),
              QColor(0xFFFFE0).name());

    // The two labels cover different sets: the count takes in every listed row, cancelled and
    // denied included, while the total below adds up the generated notes alone.
    EXPECT_EQ(f.Label3->Caption(), QString::number(geradas + 2));
    // The server writes the group and decimal marks of its locale; the screen those of Brazil.
    QString esperado = QString::fromStdString(total);
    // The # holds the place of the group mark while the decimal mark changes: 1,234.50 becomes
    // 1#234.50, then 1#234,50, then 1.234,50. Two direct replacements would turn both marks into
    // the same character.
    esperado.replace(',', '#').replace('.', ',').replace('#', '.');
    EXPECT_EQ(f.Label4->Caption(), esperado);
    EXPECT_NE(f.DBText1->Caption(), QStringLiteral("0,00"));

    const struct {
        const char* estado;
        QColor cor;
    } legenda[] = {{"Gerada", QColor(0x008000)}, {"Impressa", QColor(Qt::black)},
                   {"Cancelada", QColor(0x808080)}, {"Denegada", QColor(0x1D9DA5)}};
    for (const auto& l : legenda) {
        SCOPED_TRACE(l.estado);
        // The legend labels are found by object name, Legenda_ plus the state, so renaming one
        // makes the lookup return null and fails the next assertion.
        auto* r = f.findChild<platform::ui::Label*>(QStringLiteral("Legenda_%1").arg(l.estado));
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->isVisible());
        EXPECT_EQ(r->Caption(), QString::fromLatin1(l.estado));
        // The colour is asked from CorSituacao and also looked for in the label's style sheet, so
        // the legend cannot drift away from the colour function. The style sheet must hold it in
        // the lower-case #rrggbb form that name() gives.
        EXPECT_EQ(invoicing::CorSituacao(l.estado, false), l.cor);
        EXPECT_TRUE(r->styleSheet().contains(l.cor.name()));
    }
    // Selected rows are drawn in white whatever their state.
    EXPECT_EQ(invoicing::CorSituacao("Cancelada", true), QColor(Qt::white));
}

// The freight-bill button: hidden without the configuration or a carrier among the "TRAN"
// companies; shown, "Gerar CTRC" while a valid note of the load has no freight bill, else "CTRC",
// again at each row change.
TEST_F(NotaFaturadaTela, WithoutTheConfigurationOrATransportCarrierTheFreightBillButtonIsHidden) {
    // The flag is written before the show because the button's state is read straight after it,
    // with no row change or refresh in between.
    executaSql("UPDATE velmo.config_velmo SET exportacao_frete = 0");
    F_Nota_Faturada->Show();
    // isHidden() asks for the button's own flag. isVisible() would also be false when just a
    // parent was not shown, which would let the check pass for the wrong reason.
    EXPECT_TRUE(F_Nota_Faturada->b_Exportacao_Frete->isHidden());
}

TEST_F(NotaFaturadaTela, TheFreightBillButtonFollowsTheConfigurationAndTheLoadsFreightBills) {
    auto& f = *F_Nota_Faturada;
    executaSql("UPDATE velmo.config_velmo SET exportacao_frete = 1");
    f.Show();
    ASSERT_FALSE(f.b_Exportacao_Frete->isHidden());
    EXPECT_EQ(f.b_Exportacao_Frete->width(), 75);
    EXPECT_EQ(f.b_Exportacao_Frete->text(), "Gerar CTRC");
    // row_number() gives the ids 98001, 98002 and so on, one freight bill for each note of load 9.
    // With every note covered, no valid note is left waiting for one, whichever the screen looks
    // at.
    executaSql("INSERT INTO velmo_pec.frete_ctrc (id_frete_ctrc, sequencial_nota_saida, numero_ctrc)"
               " SELECT 98000 + row_number() OVER (), sequencial_nota_saida, 1 FROM velmo_mat.nota_saida"
               " WHERE sequencial_romaneio = 9");
    auto& q = *f.Q_Nota_Fiscal;
    // The insert went past the screen, so the caption is still the old one. Moving to the last row
    // triggers the row change that works it out again; the list has at least three rows, so the
    // cursor can really move.
    q.Last();
    EXPECT_EQ(f.b_Exportacao_Frete->text(), "CTRC");
}

// Hand-made notes on the shown list: what a new row starts with, the number it is saved with,
// the refusals before a post and the audit after it (which commits, so on a clone of its own).
class NotaManual : public NaCargaFaturada<billingtest::BibliotecaClonada> {
protected:
    // The base set-up leaves the screen created but not shown, which allows the company parameters
    // to be changed first. The later show then loads the list with them in place.
    void SetUp() override {
        NaCargaFaturada::SetUp();
        // New notes take their series from this parameter. No note has the series FRG yet, which
        // is why the tests below can expect the first number to be 1.
        executaSql("UPDATE velmo_ven.parametros SET serie = 'FRG', utiliza_selo_fiscal = 1 WHERE codigo_empresa = 1;");
        db().exec(parametros::sistema("ativa_log_auditoria", 0));
        F_Nota_Faturada->Show();
    }
    // This is the query behind the grid, not a copy, so whatever the tests do to it runs through
    // the handlers the screen attached to it.
    platform::db::Query& lista() { return *F_Nota_Faturada->Q_Nota_Fiscal; }
    // The save of the detail screen: post and apply in one transaction.
    void grava() {
        // Post comes first because it is the step that refuses a bad row: when it throws, the two
        // calls after it are not reached and nothing goes to the database.
        lista().Post();
        lista().ApplyUpdates();
        lista().CommitUpdates();
    }
};

TEST_F(NotaManual, ANewNoteIsOnlyAddedFromTheAddButtonAndStartsWithTheLoadsValues) {
    // With novo_registro not set, the append is aborted with the silent EAbort, and the list must
    // be left browsing with no half-made row.
    EXPECT_THROW(lista().Append(), rtl::EAbort);
    EXPECT_FALSE(lista().Editing());

    // Read before the append, because afterwards FieldByName refers to the new row. The new note
    // is expected to copy the order of the note the list stood on.
    const QString pedido = lista().FieldByName("SEQUENCIAL_PEDIDO").AsString();
    F_Nota_Faturada->novo_registro = 1;
    lista().Append();
    const struct {
        const char* campo;
        QString valor;
    } campos[] = {{"NOTA_SAIDA", "1"},  // a series of the FRIG companies without notes
                  {"SEQUENCIAL_ROMANEIO", QString::number(demo::RomaneioFaturado)},
                  {"CODIGO_EMPRESA", "1"}, {"ESPECIE", "NF"}, {"SERIE", "FRG"}, {"TIPO_FRETE", "C"},
                  {"SITUACAO", "G"}, {"BOLETO", "Não"}, {"DUPLICATA", "Não"}, {"ESPECIE_VOLUMES", "CARNE BOVINA"},
                  {"SEQUENCIAL_PEDIDO", pedido}};
    // Values are compared as text, so numbers, codes and words can share one table, and the trace
    // names the field that differs.
    for (const auto& c : campos) {
        SCOPED_TRACE(c.campo);
        EXPECT_EQ(lista().FieldByName(c.campo).AsString(), c.valor);
    }
    // The key is already there while the row is being inserted. The other tests rely on this: they
    // note it before saving and use it to find the row afterwards.
    EXPECT_FALSE(lista().FieldByName("SEQUENCIAL_NOTA_SAIDA").IsNull());
    EXPECT_EQ(lista().FieldByName("DATA_EMISSAO").AsDateTime().date(), QDate::currentDate());
    // Drops the unsaved row, so nothing is left pending on the list when the screen is torn down.
    lista().Cancel();
}

// The number shown at the append is provisional. Here 1 is shown, another station stores a 1 in
// the same series, and the save must move on to 2. The other note is of company 2, which shows
// that the numbering is shared between companies.
TEST_F(NotaManual, TheShownNumberIsTakenAgainAtSaveWhenAnotherNoteTookIt) {
    F_Nota_Faturada->novo_registro = 1;
    lista().Append();
    ASSERT_EQ(lista().FieldByName("NOTA_SAIDA").AsString(), "1");
    // The note number is going to change during the save, so the row is followed by its key.
    const QString chave = lista().FieldByName("SEQUENCIAL_NOTA_SAIDA").AsString();
    // Any customer of the load will do, hence the query without an order.
    lista().FieldByName("CODIGO_CLIENTE").SetValue(valorSql(
        "SELECT codigo_cliente FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 9 LIMIT 1").c_str());
    // Another station saves number 1 of the series (of the other company) meanwhile.
    executaSql("INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, especie, serie,"
               " situacao) VALUES (9811, 1, 2, 'NF', 'FRG', 'G');");
    grava();
    // In SQL, joining with a null gives null, so this one comparison also proves that the number,
    // state and volume kind were all stored.
    EXPECT_EQ(valorSql("SELECT nota_saida || '|' || situacao || '|' || especie_volumes FROM velmo_mat.nota_saida"
                       " WHERE sequencial_nota_saida = " + chave.toStdString()),
              "2|G|CARNE BOVINA");
    // The audit line names the note by its key, not its number, and the total is left open by the
    // % sign. A count of exactly 1 rules out a second line for the same save.
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo.log_velmo WHERE form = 'F_Nota_Faturada' AND action = 'update'"
                       " AND observacao LIKE '(Gravação) -  Nota Saída: " + chave.toStdString() + " - Valor Total: %'"),
              "1");
}

TEST_F(NotaManual, APostIsRefusedWithItsMessageAndTheRowStaysInEdit) {
    // Gives the seal number an owner in state I. The note has no load, so it does not appear in
    // the list and cannot disturb the row being edited.
    executaSql("INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, especie, serie,"
               " situacao, selo_fiscal_numero) VALUES (9812, 9812, 1, 'NF', '1', 'I', '12345678');");
    const std::string outroPedido = std::to_string(demo::PedidoApto);
    const struct {
        const char* caso;
        const char* campo;
        QString valor;
        const char* mensagem;
    } casos[] = {
        {"selo ja impresso", "SELO_FISCAL_NUMERO", "12345678",
         "Este número de Selo Fiscal já foi impresso em outra nota! Informe o número correto! "},
        {"pedido de outro romaneio", "SEQUENCIAL_PEDIDO", QString::fromStdString(outroPedido),
         "O Pedido digitado não consta no Romaneio a ser Faturado !"},
    };
    const QString chave = lista().FieldByName("SEQUENCIAL_NOTA_SAIDA").AsString();
    // The whole row is turned into one text, so the comparison at the end catches a change in any
    // column, not just the two being edited.
    const std::string antes = valorSql("SELECT row(n.*)::text FROM velmo_mat.nota_saida n WHERE sequencial_nota_saida = " +
                                       chave.toStdString());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        lista().Edit();
        lista().FieldByName(c.campo).SetValue(c.valor);
        // The answer is queued before the post because the message box opens inside it. The text
        // must match to the letter, trailing space included.
        script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(platform::ui::mrOk));
        EXPECT_THROW(lista().Post(), rtl::EAbort);
        // The row has to stay in edit after a refusal, so the clerk can correct the value instead
        // of typing everything again.
        EXPECT_TRUE(lista().Editing());
        // Puts the old value back before the next case. Otherwise the order case would still carry
        // the printed seal and could be refused for that instead.
        lista().Cancel();
        EXPECT_TRUE(script.Done());
    }
    EXPECT_EQ(valorSql("SELECT row(n.*)::text FROM velmo_mat.nota_saida n WHERE sequencial_nota_saida = " +
                       chave.toStdString()), antes);
    // Refused posts must leave no audit line either, since the audit belongs to the save that
    // follows a good post.
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo.log_velmo WHERE form = 'F_Nota_Faturada'"), "0");
}

TEST_F(NotaManual, ANoteWithoutNumberIsNotKept) {
    F_Nota_Faturada->novo_registro = 1;
    lista().Append();
    const QString chave = lista().FieldByName("SEQUENCIAL_NOTA_SAIDA").AsString();
    // Counted with the new row already appended, so one less after the save means the list is back
    // to what it was: 5 notes, 6 here, 5 again.
    const int linhas = lista().RecordCount();
    // An empty QVariant sets the field to null, which is different from the number zero.
    lista().FieldByName("NOTA_SAIDA").SetValue(QVariant());
    // No exception is expected, unlike in the refused posts: the row is dropped quietly and the
    // save runs to its end.
    grava();
    EXPECT_EQ(lista().RecordCount(), linhas - 1);
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = " + chave.toStdString()), "0");
}

TEST_F(NotaManual, WithoutTheDetailScreenTheButtonsSaySoAndWriteNothing) {
    for (auto* b : {F_Nota_Faturada->b_Adiciona, F_Nota_Faturada->b_modifica}) {
        SCOPED_TRACE(b->objectName().toStdString());
        script.Expect("MessageDlg", QStringLiteral("Tela não disponível nesta versão."), int(platform::ui::mrOk));
        // Each click must use up exactly the one message queued for it. Done() fails if the button
        // stayed silent.
        b->Click();
        EXPECT_TRUE(script.Done());
    }
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo.log_velmo WHERE form = 'F_Nota_Faturada'"), "0");
}

// The header query as a print routine runs it: the design text kept at creation, then the
// selection of the notes to print and their order.
using ContextoImpressaoTela = NaCargaFaturada<billingtest::BibliotecaFaturamento>;

TEST_F(ContextoImpressaoTela, ImprimeNotaGivesItsColumnsInOrderAndTheAddressOfTheBillingMethod) {
    executaSql(kNotaImpressao);
    auto& f = *F_Nota_Faturada;
    ASSERT_FALSE(f.sql_impressao.isEmpty());
    // Checked before any SetSql on the query. From here on the kept text is the base, and the
    // query's own text is overwritten at each run.
    EXPECT_EQ(f.sql_impressao, f.Q_Imprime_Nota->SqlText());
    // The selection table is keyed, and key 0 is the one the condition below reads. Clearing comes
    // first, as a number left under that key would add another note to the result.
    velmo::LimpaClausulaIn(0);
    velmo::InsereClausulaIn(0, 9820);
    auto& q = *f.Q_Imprime_Nota;
    // Starts from the kept text every time, so conditions do not pile up. Appending AND works
    // because that text ends inside its WHERE clause and has no ORDER BY of its own.
    const auto abre = [&] {
        q.Close();
        q.SetSql(f.sql_impressao +
                 " AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM VELMO.CLAUSULA_IN WHERE CHAVE = 0)" +
                 " ORDER BY NOTA_SAIDA.NOTA_SAIDA");
        q.Open();
    };
    abre();
    ASSERT_EQ(q.RecordCount(), 1);
    // The whole list is compared in order, so a column added, dropped or moved fails. The constant
    // is split at single spaces, which is why its inner lines end with one.
    EXPECT_EQ(q.FieldNames(), QString::fromLatin1(kColunasImprimeNota).split(' '));
    // The note was inserted without a time, so the check is on the form hh:mm:ss and not on a
    // value.
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(q.FieldByName("HORA_SAIDA").AsString()).hasMatch());
    // Several values are derived: freight F prints as 2, DIAS is 30 + 60 = 90 over the
    // instalments, and the smallest loading order is 2, from the load's other order, although this
    // one has 3. The customer's name comes with the entity's code, 77.
    const struct {
        const char* campo;
        const char* valor;
    } fixos[] = {{"NOTA_SAIDA", "4321"}, {"TIPO_FRETE", "2"}, {"RAZAO_SOCIAL_TRANSPORTADORA", "O PROPRIO"},
                 {"NOME_CLIENTE", "77 - Casa de Carnes Boi"}, {"PRAZO_PAGAMENTO", "30/60 dias"}, {"DIAS", "90"},
                 {"MENOR_ORDEM_CARREGAMENTO", "2"}, {"REPRESENTANTE_FANTASIA", "9820-Ze Vendas"}, {"TIPO", "CO"},
                 {"PLACA_VEICULO", "ABC1D23"}, {"DESCRICAO_CATEGORIA", "Venda Frig"}};
    for (const auto& c : fixos) {
        SCOPED_TRACE(c.campo);
        EXPECT_EQ(q.FieldByName(c.campo).AsString(), QString::fromUtf8(c.valor));
    }

    // The order of these names is the order of the parts in the expected texts, which are joined
    // with a bar.
    const char* const endereco[] = {"ENDERECO_CLIENTE", "BAIRRO_CLIENTE", "CIDADE_CLIENTE", "CGC_CLIENTE",
                                    "INSCRICAO_ESTADUAL_CLIENTE", "FONE_CLIENTE", "CEP_CLIENTE", "UF_CLIENTE"};
    const char* const cliente = "Rua XV 12|Batel|Curitiba|99887766000155|9090|4130303030|80000-000|PR";
    // The tax number is stored as 12.345.678/0001-90 and expected as digits alone.
    const char* const entidade = "Av. Brasil 500|Jardins|São Paulo|12345678000190|111222333|1133334444|01000-000|SP";
    // Two choices are crossed: the method picks the customer's row or its entity, and the state EX
    // blanks the last five parts, leaving street, district and city. EX is set on the customer's
    // row and still counts when the address is the entity's.
    const struct {
        const char* caso;
        const char* metodo;
        const char* uf;
        const char* esperado;
    } casos[] = {
        {"metodo B: a linha do cliente", "METODO_B", "PR", cliente},
        {"sem metodo: a linha do cliente", nullptr, "PR", cliente},
        {"metodo C: a entidade, CNPJ so numeros", "METODO_C", "PR", entidade},
        {"metodo F: a entidade", "METODO_F", "PR", entidade},
        {"exterior: sem CNPJ, inscricao, fone, CEP e UF", "METODO_C", "EX", "Av. Brasil 500|Jardins|São Paulo|||||"},
        {"exterior pela linha do cliente", "METODO_B", "EX", "Rua XV 12|Batel|Curitiba|||||"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executaSql(parametros::sistema("calculo_faturamento", c.metodo));
        executaSql("UPDATE velmo_fin.cliente SET uf = " + parametros::Valor(c.uf).sql + " WHERE codigo_cliente = 9820");
        // The query must be run again, as an open result would keep the address from the previous
        // case.
        abre();
        QStringList valores;
        for (const char* campo : endereco) valores << q.FieldByName(campo).AsString();
        EXPECT_EQ(valores.join('|'), QString::fromUtf8(c.esperado));
    }

    // The other channel: the comma-separated keys of the screen.
    q.Close();
    // The keys are given in reverse to show that the ORDER BY decides: 4321 still comes first. The
    // second note's order has no payment condition and must be listed all the same. Its freight C
    // prints as 1.
    q.SetSql(f.sql_impressao + " AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (9821,9820) ORDER BY NOTA_SAIDA.NOTA_SAIDA");
    q.Open();
    QStringList linhas;
    for (q.First(); !q.Eof(); q.Next())
        linhas << q.FieldByName("NOTA_SAIDA").AsString() + ":" + q.FieldByName("TIPO_FRETE").AsString();
    EXPECT_EQ(linhas, QStringList({"4321:2", "4322:1"}));
}

// The queries the other customer groups' layouts read from the screen: the note's titles (number
// less its last two characters = the note number; "C/APRES." by the category), the states of the
// company and of the customer, and the body rows of the Brinmora items.
TEST_F(ContextoImpressaoTela, TheOtherGroupsQueriesGiveTheNotesTitlesStatesAndBodyRows) {
    executaSql(kNotaImpressao);
    // Titles 432101 and 432102 less two characters give 4321, the note's number. Title 999901
    // gives 9999 and must be left out, even though it is linked to the same note. The 130 letters
    // plus FIM prepare the body text for its split.
    executaSql("INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor, data_vencimento, titulo_adiantamento)"
               " VALUES (98201, '432101', 60.5, '2027-02-10', 0), (98202, '432102', 39.5, '2027-03-10', 0), (98203, '999901', 7, '2027-02-10', 0);"
               "INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido, sequencial_nota_saida)"
               " VALUES (98201, 9820, 9820), (98202, 9820, 9820), (98203, 9820, 9820);"
               "UPDATE velmo_mat.nota_saida SET observacoes_corpo = repeat('A', 130) || 'FIM' WHERE sequencial_nota_saida = 9820;");
    auto& f = *F_Nota_Faturada;
    // Closes, binds and reopens, so the same query can be run again after the data has changed.
    const auto abre = [](platform::db::Query* q, std::initializer_list<std::pair<const char*, QVariant>> params) {
        q->Close();
        for (const auto& [nome, valor] : params) q->ParamByName(QString::fromLatin1(nome)).setValue(valor);
        q->Open();
    };
    abre(f.Q_TituloNota, {{"SEQUENCIAL_NOTA_SAIDA", 9820}});
    QStringList titulos;
    for (f.Q_TituloNota->First(); !f.Q_TituloNota->Eof(); f.Q_TituloNota->Next())
        titulos << f.Q_TituloNota->FieldByName("NUMERO_TITULO").AsString() + ":" + f.Q_TituloNota->FieldByName("VENCIMENTO").AsString() + ":" +
                       f.Q_TituloNota->FieldByName("TOTAL_TITULOS").AsString() + ":" + f.Q_TituloNota->FieldByName("VALOR").AsNumericText();
    // Each row repeats the note's figures: 2 titles, and 60.50 + 39.50 = 100.00 as the value, not
    // the amount of the single title.
    EXPECT_EQ(titulos, QStringList({"432101:10/02/2027:2:100.00", "432102:10/03/2027:2:100.00"}));
    executaSql("UPDATE velmo_ven.categoria_pedido SET vencimento_nota = 'A' WHERE sequencial_categoria_pedido = 9820");
    abre(f.Q_TituloNota, {{"SEQUENCIAL_NOTA_SAIDA", 9820}});
    EXPECT_EQ(f.Q_TituloNota->FieldByName("VENCIMENTO").AsString(), "C/APRES.");

    abre(f.Q_PesquisaEmpresa, {{"codigo_empresa", 1}, {"sequencial_nota_saida", 9820}});
    // PR is the state on the customer's own row; its entity has SP, so the check tells the two
    // sources apart.
    EXPECT_EQ(f.Q_PesquisaEmpresa->FieldByName("UF_NOTA").AsString(), "PR");
    EXPECT_EQ(f.Q_PesquisaEmpresa->FieldByName("UF_EMPRESA").AsString(),
              QString::fromStdString(valorSql("SELECT uf FROM velmo_fis.empresa WHERE codigo_empresa = 1")));

    abre(f.Q_Item_Nota_Brinmora, {{"SEQUENCIAL_NOTA_SAIDA", 9820}});
    QStringList corpo;
    for (f.Q_Item_Nota_Brinmora->First(); !f.Q_Item_Nota_Brinmora->Eof(); f.Q_Item_Nota_Brinmora->Next())
        corpo << f.Q_Item_Nota_Brinmora->FieldByName("TIPO").AsString() + ":" +
                     QString::number(f.Q_Item_Nota_Brinmora->FieldByName("OBSERVACAO_CORPO").AsString().size());
    // The 133 characters are cut at 130: the first piece comes as a row of type 4, the remaining 3
    // as one of type 5. No items were inserted for this note, so the text rows stand alone.
    EXPECT_EQ(corpo, QStringList({"4:130", "5:3"}));
}

TEST_F(ContextoImpressaoTela, TheShowChoosesTheDuplicateQueryOfTheLoad) {
    auto& f = *F_Nota_Faturada;
    // The real texts are replaced by plain labels, so the chosen query can be recognised by its
    // text.
    f.Q_Impressao_Duplicata->SetSql("geral");
    f.Q_Impressao_Duplicata_MetodoC->SetSql("metodo C");
    f.Q_Duplicata_Marchant->SetSql("marchant");
    f.Q_DuplicataSemTitulo->SetSql("sem titulo");
    // The branch of the first note's company takes part in the choice, so the company is found the
    // way the list orders its notes: by number, without origin M.
    const std::string empresa = valorSql("SELECT codigo_empresa FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 9"
                                         " AND origem <> 'M' ORDER BY nota_saida LIMIT 1");
    // Takes composicao R away from all commission types and empties the load's distribution, so
    // the cases differ in the two values they set and in nothing the demo data brings along.
    executaSql("UPDATE velmo_fin.tipo_comissao SET composicao = 'S' WHERE composicao = 'R';"
               "UPDATE velmo_ven.romaneio SET distribuir = NULL WHERE sequencial_romaneio = 9;");
    const struct {
        const char* caso;
        const char* ramo;
        const char* distribuir;
        const char* esperado;
    } casos[] = {
        {"primeira nota de empresa OUTR", "OUTR", nullptr, "geral"},
        {"FRIG sem marchant", "FRIG", nullptr, "metodo C"},
        {"SOAP com distribuicao C", "SOAP", "C", "marchant"},
    };
    auto& fat = *billing::F_Faturamento;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executaSql("UPDATE velmo_fis.empresa SET ramo_atividade = " + parametros::Valor(c.ramo).sql +
                   " WHERE codigo_empresa = " + empresa + ";"
                   "UPDATE velmo_ven.romaneio SET distribuir = " + parametros::Valor(c.distribuir).sql +
                   " WHERE sequencial_romaneio = 9;");
        // The search is repeated because the billing query still holds the load as it was before
        // the update. It must then be put back on the billed load.
        fat.B_Localiza->Press();
        ASSERT_TRUE(fat.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", demo::RomaneioFaturado));
        f.Show();
        EXPECT_EQ(f.sql_impressao_duplicata, QString::fromLatin1(c.esperado));
        EXPECT_TRUE(f.isVisible());
        // Closing lets the next case go through a full show again, which is where the choice is
        // made.
        f.Close();
    }
}

TEST_F(NotaFaturadaTela, LiberarNotasRenumbersTheSelectedNotes) {
    auto& f = *F_Nota_Faturada;
    f.Show();
    // The text stops at the open bracket; the callers add the keys and close it. Sorting by key
    // and not by number keeps each note in the same place before and after, although the numbers
    // change.
    const std::string notas = "SELECT string_agg(CAST(nota_saida AS text), ',' ORDER BY sequencial_nota_saida)"
                              " FROM velmo_mat.nota_saida WHERE sequencial_nota_saida IN (";
    auto& g = *f.DBGrid1;
    ASSERT_GE(g.ViewRowCount(), 4);
    // The third and fourth rows picked, the fourth current.
    QStringList chaves;
    // Rows 2 and 3 lie past the cancelled and denied notes. The Select flag without a clear adds
    // each row to the selection, so both stay picked.
    for (int r : {2, 3}) {
        // A row's place in the view need not be its place in the data, so it is translated before
        // the key is read.
        chaves << g.Value(g.RecordOfViewRow(r), "SEQUENCIAL_NOTA_SAIDA").toString();
        g.View()->selectionModel()->select(g.View()->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // A key that could not be read would be an empty text and would break the IN list built from
    // these keys.
    ASSERT_FALSE(chaves.contains(QString()));
    ASSERT_TRUE(f.Q_Nota_Fiscal->Locate("SEQUENCIAL_NOTA_SAIDA", chaves[1]));
    const std::string lista = chaves.join(',').toStdString();
    QStringList antes = QString::fromStdString(valorSql(notas + lista + ")")).split(',');
    // Two messages are queued in the order they appear: the question, answered with yes, then the
    // notice of success.
    script.Expect("MessageDlg", QStringLiteral("Deseja liberar as Notas Selecionadas para uma nova impressão? "), int(mrYes));
    script.Expect("MessageDlg", QStringLiteral("Processo concluído com sucesso!"), int(mrOk));
    f.SpeedButton1Click(nullptr);
    // Releasing adds 1000 to each picked note's number, so 4321 would become 5321. The expected
    // list is built from the numbers read before the click.
    for (QString& n : antes) n = QString::number(n.toLongLong() + 1000);
    EXPECT_EQ(valorSql(notas + lista + ")"), antes.join(',').toStdString());
}
