// The certificate and transit-guide screen on one issued note of the plant (three products, the
// first two edible), printed through a routine of the test's own that walks the summary as the
// plants' routines do.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "billing/FaturamentoTeste.h"
#include "fixtures/Gabarito.h"
#include "fixtures/LayoutCheck.h"
#include "frame/U_Impressao.h"
#include "invoicing/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "invoicing/U_Rel_Nota_Avulsa_Certificado_Inspecao_Tabelas.h"
#include "platform/rtl/Abort.h"

using namespace platform::ui;
using invoicing::TF_Rel_Nota_Avulsa_Certificado_Inspecao;
using platform::print::LinhasPorPolegada;
using platform::print::TamanhoFonte;

namespace certificadoteste {

// A page as plain integers: lines, columns, lines per inch and characters per inch, so that an
// expected page can be written as {44, 136, 6, 17}.
struct Pagina {
    int linhas, colunas, lpp, cpi;
};
bool operator==(const Pagina& a, const Pagina& b) {
    return a.linhas == b.linhas && a.colunas == b.colunas && a.lpp == b.lpp && a.cpi == b.cpi;
}
std::ostream& operator<<(std::ostream& o, const Pagina& p) {
    return o << p.linhas << "x" << p.colunas << " " << p.lpp << "lpp " << p.cpi << "cpi";
}
// What the routine saw when it was called.
Pagina vista{};
// Kept at namespace scope because the registered routines are plain function pointers and cannot
// capture a test's state. Each call overwrites what the previous one recorded.
QStringList camposVistos;

// Ten summary rows a page, then the page's totals block.
void Rotina(TF_Rel_Nota_Avulsa_Certificado_Inspecao** tela, void (TF_Rel_Nota_Avulsa_Certificado_Inspecao::*totais)()) {
    auto& t = **tela;
    auto& p = *t.RDprint1;
    auto& q = *t.Q_Relatorio;
    vista = {p.TamanhoQteLinhas, p.TamanhoQteColunas, int(p.TamanhoQteLPP), platform::print::PitchDe(p.FonteTamanhoPadrao)};
    camposVistos.clear();
    for (int i = 0; i < q.FieldCount(); ++i) camposVistos << q.Fields(i).FieldName();
    q.First();
    // The first row supplies the values that VerificaDiversos compares the rows with, so they are
    // set before the loop.
    t.Consignatario_Ini = q.FieldByName(QStringLiteral("CONSIGNATARIO")).AsString();
    t.Destino_Ini = q.FieldByName(QStringLiteral("DESTINO")).AsString();
    int linha = 1;
    // The totals block prints these accumulators; without the reset a second print on the same
    // screen would add to the first.
    t.Total_Quantidade = t.Total_Peso = 0;
    for (; !q.Eof(); q.Next()) {
        t.VerificaDiversos();
        p.Imp(linha++, 1, q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
        t.Total_Quantidade += q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
        t.Total_Peso += q.FieldByName(QStringLiteral("PESO")).AsFloat();
    }
    // The observations are one memo text cut at each "|", one printed line per piece; RemoveChar
    // replaces line breaks left inside a piece.
    for (const QString& pedaco : t.Memo1->Text().split(u'|')) p.Imp(linha++, 1, t.RemoveChar(pedaco.trimmed()));
    // The loop leaves the query at its end; the totals method is called with it back on a row.
    q.First();
    (t.*totais)();
}
void Certificado(TF_Rel_Nota_Avulsa_Certificado_Inspecao** t) { Rotina(t, &TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitario); }
void Guia(TF_Rel_Nota_Avulsa_Certificado_Inspecao** t) { Rotina(t, &TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoVintrel); }

// The name is stringised, so it must be spelled exactly as in the configuration columns. The cast
// erases f's signature: the caller has to cast back to a function taking
// TF_Rel_Nota_Avulsa_Certificado_Inspecao**, and the compiler cannot check that.
#define ROTINA_TESTE(nome, tipo, f) {#nome, velmo::FormaArgumentos::A, reinterpret_cast<void (*)()>(&f), velmo::TipoDocumento::tipo}
// The tests also rely on which names are absent here: a configured name without an entry makes the
// screen answer with its failure message.
const velmo::RotinaImpressao kRotinas[] = {
    ROTINA_TESTE(ex_impressao_certificado_sanitario_weskal, CertificadoSanitario, Certificado),
    ROTINA_TESTE(ex_impressao_certificado_sanitario_teste, CertificadoSanitario, Certificado),
    ROTINA_TESTE(ex_impressao_guia_transito_zimoran, GuiaTransito, Guia),
    ROTINA_TESTE(ex_impressao_guia_transito_jastel, GuiaTransito, Guia),
    ROTINA_TESTE(ex_impressaoGuiaTransitoVintrel, GuiaTransito, Guia),
};

}  // namespace certificadoteste

namespace {

// The fixture owns one screen through a raw pointer. configura() sets a routine's name, tela()
// opens a fresh screen, imprime() chooses the kind and clicks, and the results are read from
// vista, camposVistos or the printer's dump.
class CertificadoInspecao : public billingtest::BibliotecaFaturamento {
protected:
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        velmo::RegistraRotinasImpressao(certificadoteste::kRotinas, std::size(certificadoteste::kRotinas));
        // Sends the Epson destination to a file in the temporary directory, so a direct print
        // needs no printer port.
        QSettings().setValue(QStringLiteral("Impressao/Destinos/Epson"), dir.filePath("lpt1.prn"));
        // The three items add up to quantity 16 and weight 371.75, figures the certificate test
        // looks for. Product 1003 is the one not edible, so the edible switch starts from a mixed
        // note.
        executaSql("INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, especie, serie, "
                   "situacao, data_emissao) VALUES (98371, 98371, 1, 2, 'NFE', '1', 'I', '2026-03-05');"
                   "INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao, "
                   "unidade, quantidade, peso) VALUES (983711, 98371, 1001, 'ALCATRA', 'CX', 10, 250.5), "
                   "(983712, 98371, 1002, 'PICANHA', 'CX', 4, 80), (983713, 98371, 1003, 'CONTRAFILE', 'CX', 2, 41.25);"
                   "UPDATE velmo_ven.produto SET comestivel = CASE WHEN codigo_produto = 1003 THEN 0 ELSE 1 END "
                   " WHERE codigo_produto IN (1001, 1002, 1003);"
                   "UPDATE velmo.config_velmo SET imprime_certificado_inspecao = 'ex_impressao_certificado_sanitario_weskal', "
                   "       imprime_guia_transito = 'ex_impressaoGuiaTransitoVintrel'");
    }
    void TearDown() override {
        if (t) t->Free();
        BibliotecaFaturamento::TearDown();
    }
    // Each call frees the previous screen, so a reference from an earlier call must not be used
    // afterwards. A fresh screen also drops the page settings that an earlier print left behind.
    TF_Rel_Nota_Avulsa_Certificado_Inspecao& tela(velmo::telas::ImprimeCertificado nota = {98371, 98371, 1}) {
        if (t) t->Free();
        t = Form::Create<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(nullptr);
        t->ImprimeCertificado(nota);
        t->Show();
        return *t;
    }
    // There is no WHERE, so every configuration row gets the name. A screen already open can see
    // the change too, as the test with an empty guide name shows.
    void configura(const char* coluna, const QString& rotina) {
        executaSql(std::string("UPDATE velmo.config_velmo SET ") + coluna + " = '" + rotina.toStdString() + "'");
    }
    // A direct print of the kind; a routine not of the test's answers with its message.
    void imprime(int tipo, const char* mensagemFalta = nullptr) {
        t->rgTipoDocumento->Choose(tipo);
        if (mensagemFalta) script.Expect("MessageDlg", QString::fromUtf8(mensagemFalta), mrOk);
        t->B_Imprime->Click();
    }
    certificadoteste::Pagina pagina() const {
        const auto& p = *t->RDprint1;
        return {p.TamanhoQteLinhas, p.TamanhoQteColunas, int(p.TamanhoQteLPP), platform::print::PitchDe(p.FonteTamanhoPadrao)};
    }
    QTemporaryDir dir;
    TF_Rel_Nota_Avulsa_Certificado_Inspecao* t = nullptr;
};

const char kFaltaCertificado[] = "Não foi possível executar a impressão do(s) certificado(s) sanitário!";
const char kFaltaGuia[] = "Não foi possível executar a impressão da(s) guia(s) de transito!";

}  // namespace

// No name but the one ending in _teste is registered, so the page is read from the printer after
// the failure message. The screen must therefore set the page even when it finds no routine to
// call.
TEST_F(CertificadoInspecao, ThePageOfEveryNamedRoutine) {
    struct Caso {
        int tipo;
        const char* rotina;
        certificadoteste::Pagina pagina;  // on a fresh screen: 6 lpp and 17 cpi are kept
    };
    using T = TF_Rel_Nota_Avulsa_Certificado_Inspecao;
    const Caso casos[] = {
        {T::GuiaTransito, "ex_impressao_guia_transito_palvint_morvel", {51, 136, 6, 17}},
        {T::GuiaTransito, "ex_impressao_guia_transito_dromesk", {57, 155, 8, 20}},
        {T::GuiaTransito, "ex_ImpressaoGuiaTransitoDromeskJastel", {57, 155, 8, 20}},
        {T::GuiaTransito, "ex_impressao_guia_transito_dromesk_fostrel", {57, 155, 8, 20}},
        {T::GuiaTransito, "ex_impressao_guia_transito_ermivo", {64, 160, 8, 17}},
        {T::GuiaTransito, "ex_impressao_guia_transito_nestravo", {51, 136, 6, 17}},
        {T::GuiaTransito, "ex_ImpressaoGuiaTransitoUlvrick", {48, 133, 6, 17}},
        {T::GuiaTransito, "ex_impressao_guia_transito_lustrane", {64, 133, 8, 17}},
        {T::GuiaTransito, "ex_impressao_guia_transito_vintrel_borlenga", {48, 136, 6, 17}},
        {T::GuiaTransito, "ex_impressao_guia_transito_hoxen_alimentos", {44, 136, 6, 17}},
        {T::GuiaTransito, "ex_impressao_guia_transito_outra", {44, 136, 6, 17}},
        {T::CertificadoSanitario, "ex_impressao_certificado_sanitario_vandrusel", {51, 142, 6, 17}},
        {T::CertificadoSanitario, "ex_impressao_certificado_sanitario_palvint_morvel", {51, 142, 6, 17}},
        {T::CertificadoSanitario, "ex_impressao_certificado_sanitario_dromesk", {57, 155, 8, 20}},
        {T::CertificadoSanitario, "ex_impressao_certificado_sanitario_kestrane", {57, 155, 8, 20}},
        {T::CertificadoSanitario, "ex_impressao_certificado_sanitario_dromesk_fostrel", {57, 155, 8, 20}},
        {T::CertificadoSanitario, "ex_ImpressaoCertificadoSanitarioDromeskJastel", {57, 155, 8, 20}},
        {T::CertificadoSanitario, "ex_impressao_certificado_sanitario_dromesk_poltrava", {57, 155, 8, 20}},
        {T::CertificadoSanitario, "ex_impressao_certificado_sanitario_ermivo", {64, 160, 8, 17}},
        {T::CertificadoSanitario, "ex_ImpressaoCertificadoSanitarioUlvrick", {48, 133, 6, 17}},
        {T::CertificadoSanitario, "ex_impressao_certificado_sanitario_lustrane", {64, 133, 8, 17}},
        {T::CertificadoSanitario, "ex_impressao_certificado_sanitario_zimoran", {44, 136, 6, 17}},
        {T::CertificadoSanitario, "ex_impressao_certificado_sanitario_hoxen_alimentos", {48, 136, 6, 17}},
        {T::CertificadoSanitario, "ex_impressao_certificado_sanitario_teste", {44, 142, 6, 17}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.rotina);
        configura(c.tipo == T::GuiaTransito ? "imprime_guia_transito" : "imprime_certificado_inspecao", QString::fromLatin1(c.rotina));
        // A new screen for each case, because page settings stay with the screen's printer from
        // one print to the next.
        tela();
        const bool daRotinaTeste = QByteArray(c.rotina).endsWith("_teste");
        imprime(c.tipo, daRotinaTeste ? nullptr : (c.tipo == T::GuiaTransito ? kFaltaGuia : kFaltaCertificado));
        EXPECT_EQ(pagina(), c.pagina);
        EXPECT_FALSE(t->RDprint1->Aberto()) << "the job is closed also when the routine is missing";
    }
    // The certificate that keeps the page after a guide on the same screen: the guide's 136 columns.
    configura("imprime_certificado_inspecao", QStringLiteral("ex_impressao_certificado_sanitario_teste"));
    configura("imprime_guia_transito", QStringLiteral("ex_impressao_guia_transito_jastel"));
    tela();
    // Two prints on one screen, with no tela() between them. On a fresh screen this certificate
    // gets 142 columns and 17 cpi; after the guide it gets 136 and 20, both left over from the
    // guide.
    imprime(T::GuiaTransito);
    imprime(T::CertificadoSanitario);
    EXPECT_EQ(certificadoteste::vista, (certificadoteste::Pagina{44, 136, 6, 20}));
}

TEST_F(CertificadoInspecao, TheJastelGuideSummaryAndTheZimoranEdibleSwitch) {
    using T = TF_Rel_Nota_Avulsa_Certificado_Inspecao;
    // Jastel is configured for the guide while a certificate is printed: the guide's setting
    // shapes the certificate's summary as well, with CODIGO_PRODUTO_SIF in it and DATA_EMISSAO
    // not.
    configura("imprime_guia_transito", QStringLiteral("ex_impressao_guia_transito_jastel"));
    configura("imprime_certificado_inspecao", QStringLiteral("ex_impressao_certificado_sanitario_weskal"));
    tela();
    imprime(T::CertificadoSanitario);
    EXPECT_TRUE(certificadoteste::camposVistos.contains("CODIGO_PRODUTO_SIF"));
    EXPECT_FALSE(certificadoteste::camposVistos.contains("DATA_EMISSAO"));
    configura("imprime_guia_transito", QStringLiteral("ex_impressao_guia_transito_zimoran"));
    struct Caso {
        const char* sql;
        certificadoteste::Pagina pagina;
    };
    // SetUp leaves 1001 and 1002 edible, so the first update makes all three edible and the second
    // none. The page goes from 63 lines of 140 columns to 44 of 136.
    for (const Caso& c : {Caso{"UPDATE velmo_ven.produto SET comestivel = 1 WHERE codigo_produto = 1003", {63, 140, 8, 17}},
                          Caso{"UPDATE velmo_ven.produto SET comestivel = 0 WHERE codigo_produto IN (1001, 1002, 1003)", {44, 136, 6, 17}}}) {
        executaSql(c.sql);
        tela();
        imprime(T::GuiaTransito);
        EXPECT_EQ(certificadoteste::vista, c.pagina);
    }
}

TEST_F(CertificadoInspecao, TheRoutinesOperationsAndTheFieldsOfTheBlock) {
    auto& s = tela();
    EXPECT_EQ(s.RemoveChar(QStringLiteral("AB\r\nCD")), QStringLiteral("AB  CD"));
    // One consignee to two destinations is no "DIVERSOS"; the first call decides for the showing.
    struct Caso {
        const char *consignatario, *destino;
        bool diversos;
    };
    // Against the first row A/X, B/Y differs in both values and counts as DIVERSOS; A/Y and B/X
    // differ in one and do not. A false case follows the true one, so the answer must also be able
    // to go back.
    for (const Caso& c : {Caso{"A", "X", false}, Caso{"B", "Y", true}, Caso{"A", "Y", false}, Caso{"B", "X", false}}) {
        // The method decides once per showing; clearing its mark lets the next pair be judged.
        s.ChecouDiversos = false;
        s.Consignatario_Ini = QStringLiteral("A");
        s.Destino_Ini = QStringLiteral("X");
        s.Q_Relatorio->Close();
        s.Q_Relatorio->SetSql(QStringLiteral("SELECT '%1' CONSIGNATARIO, '%2' DESTINO").arg(c.consignatario, c.destino));
        s.Q_Relatorio->Open();
        s.VerificaDiversos();
        EXPECT_EQ(s.ImprimeDiversos, c.diversos) << c.consignatario << c.destino;
        s.Q_Relatorio->Close();
        // B/Y would be DIVERSOS by itself. With the mark set the answer must stay what the first
        // pair gave, yet the call still records the destination: Destino_Fim is Y in each case.
        s.Q_Relatorio->SetSql(QStringLiteral("SELECT 'B' CONSIGNATARIO, 'Y' DESTINO"));
        s.Q_Relatorio->Open();
        s.VerificaDiversos();
        EXPECT_EQ(s.ImprimeDiversos, c.diversos) << "decided once";
        EXPECT_EQ(s.Destino_Fim, QStringLiteral("Y"));
    }

    // A certificate of the note: its rows, the observations in pieces (the memo keeps a line
    // break as one), the block's fields.
    auto& c = tela();
    c.Memo1->SetText(QStringLiteral("PRIMEIRA\r\nLINHA|SEGUNDA"));
    c.edNumeroLacre->setText(QStringLiteral("L-77"));
    imprime(TF_Rel_Nota_Avulsa_Certificado_Inspecao::CertificadoSanitario);
    const QString dump = c.RDprint1->Dump();
    // 250.5 + 80 + 41.25 gives 371,750 and 10 + 4 + 2 gives 16,00. CONTRAFILE is printed although
    // it is not edible.
    for (const char* esperado : {"ALCATRA", "CONTRAFILE", "PRIMEIRA LINHA", "SEGUNDA", "98371", "03", "0 GRAUS", "L-77", "VINTREL",
                                 "371,750", "16,00", "Boi Nobre"})
        EXPECT_TRUE(dump.contains(QString::fromUtf8(esperado))) << esperado << "\n" << dump.toStdString();
    EXPECT_FALSE(dump.contains("DIVERSOS"));
}

TEST_F(CertificadoInspecao, MessagesWithoutKindProductsOrRoutine) {
    auto& s = tela();
    // No kind is chosen on a new screen, so the press ends in this message before a job exists.
    script.Expect("MessageDlg", "Informe o tipo de Documento para imprimir!", mrOk);
    s.B_Imprime->Click();
    EXPECT_TRUE(s.RDprint1->DumpTrabalhos().isEmpty());
    // A note not issued has no products to print: no job at all.
    executaSql("UPDATE velmo_mat.nota_saida SET situacao = 'G' WHERE sequencial_nota_saida = 98371");
    script.Expect("MessageDlg", "Não há produtos para imprimir!", mrOk);
    // The abort leaves the click as rtl::EAbort, and the empty list of jobs shows that the
    // products are checked before the printer is opened.
    EXPECT_THROW(imprime(TF_Rel_Nota_Avulsa_Certificado_Inspecao::CertificadoSanitario), rtl::EAbort);
    EXPECT_TRUE(s.RDprint1->DumpTrabalhos().isEmpty());
    // Issued again, otherwise the next print would stop at the products message and never reach
    // the routine.
    executaSql("UPDATE velmo_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida = 98371");
    // No configured guide: the message, and the job opened for it is closed.
    configura("imprime_guia_transito", QString());
    imprime(TF_Rel_Nota_Avulsa_Certificado_Inspecao::GuiaTransito, kFaltaGuia);
    EXPECT_FALSE(s.RDprint1->Aberto());
    // In contrast to the two refusals above, a job was opened before the routine turned out to be
    // unavailable, so the failure path has to close it.
    EXPECT_TRUE(s.RDprint1->DumpTrabalhos().contains("== trabalho 1"));
}

TEST_F(CertificadoInspecao, FormShowTakesTheCompanysDefaultsAndSif) {
    executaSql("UPDATE velmo_ven.parametros SET serie_certificado = 2, vias_certificado = 4, informar_numero_sif = 1 WHERE codigo_empresa = 1;"
               "UPDATE velmo_fis.empresa SET sif = '4321' WHERE codigo_empresa = 1");
    auto& s = tela();
    EXPECT_EQ(s.edSerie->text(), "2");
    EXPECT_EQ(s.edVias->text(), "4");
    EXPECT_EQ(s.edGrau1->text(), "0");
    EXPECT_EQ(s.EdtSif->text(), "4321");
    // isVisibleTo asks whether the field would show if the form did, so the answer does not depend
    // on the form's own state on screen.
    EXPECT_TRUE(s.EdtSif->isVisibleTo(&s));
    EXPECT_EQ(s.rgTipoDocumento->Items(), (QStringList{"Guia Trânsito", "Certificado Sanitário"}));
    EXPECT_EQ(s.rgTipoDocumento->ItemIndex(), -1) << "no kind chosen";
    EXPECT_TRUE(layout::OkAt(s, QSize(620, 440)));
    layout::SavePicture(s, QStringLiteral("certificado_inspecao.png"));
    executaSql("UPDATE velmo_ven.parametros SET informar_numero_sif = 0 WHERE codigo_empresa = 1");
    // This frees the form behind s; from here on sem is the one to use. With the parameter at 0
    // the field stays empty although the company still has its number.
    auto& sem = tela();
    EXPECT_TRUE(sem.EdtSif->text().isEmpty());
    EXPECT_FALSE(sem.EdtSif->isVisibleTo(&sem) || sem.LblSIF->isVisibleTo(&sem));
}

TEST_F(CertificadoInspecao, TheCompanysCityAndNameFromThePanelOrItsRow) {
    executaSql("UPDATE velmo_ven.parametros SET imprime_dados_certificado = 1 WHERE codigo_empresa = 1;"
               "UPDATE velmo_fis.empresa SET codigo_cidade = 1 WHERE codigo_empresa = 1");
    for (const bool painel : {false, true}) {
        SCOPED_TRACE(painel);
        // Both passes hand over the same panel city and name; the flag alone differs. With it
        // false the company's row must win, giving Cascavel and the registered name.
        auto& s = tela({98371, 98371, 1, painel, QStringLiteral("Toledo - PR"), QStringLiteral("Painel Carnes SA")});
        imprime(TF_Rel_Nota_Avulsa_Certificado_Inspecao::CertificadoSanitario);
        const QString dump = s.RDprint1->Dump();
        const QString cidade = painel ? QStringLiteral("Toledo - PR") : QStringLiteral("Cascavel - PR");
        const QString nome = painel ? QStringLiteral("Painel Carnes SA") : QStringLiteral("Frigorifico Vale do Iguacu Ltda");
        EXPECT_TRUE(dump.contains(cidade) && dump.contains(nome) && dump.contains("Rodovi")) << dump.toStdString();
    }
}

// Each stationery's block in both layouts, with and without the company's data, on fixed values.
TEST(CertificadoTotais, GoldenBlocks) {
    invoicing::DadosTotais d;
    d.notas = "98371 a 98373";
    d.serie = "1";
    d.totalPeso = 1234.5;
    d.totalQuantidade = 16;
    d.temperatura = "0 GRAUS";
    d.pontoEmbarque = "Cascavel - PR";
    d.remetente = d.embarcador = "FRIGORIFICO VALE";
    d.estabelecimentoOrigem = "VALE";
    d.sif = "4321";
    d.cidadeEmpresa = "Cascavel - PR";
    d.nomeEmpresa = "FRIGORIFICO VALE DO IGUACU";
    d.consignatario = "ACOUGUE BOI NOBRE";
    d.destino = "Curitiba - PR";
    d.transporte = "CAMINHAO";
    d.horaLacre = "07:30:00";
    d.numeroLacre = "L-77";
    d.vias = 3;
    d.cidade = "Cascavel";
    // Both dates are constants, so the dump does not change with the day of the run.
    d.hoje = QDate(2026, 12, 17);
    d.emissao = QDate(2026, 3, 5);
    QString tudo;
    // Up to eight prints per block: two layouts, with and without the company's data, one
    // consignee or DIVERSOS. A block without an O layout gives four.
    for (const auto& bloco : invoicing::TabelaBlocosTotais())
        for (const bool c : {true, false})
            for (const bool dados : {false, true})
                for (const bool diversos : {false, true}) {
                    if (!c && bloco.layoutO.empty()) continue;
                    // A new printer each time, so no print inherits page or font from the one
                    // before. The page is set before Abrir().
                    platform::print::DotMatrixPrinter p;
                    p.TamanhoQteColunas = 160;
                    p.TamanhoQteLinhas = 64;
                    p.FonteTamanhoPadrao = TamanhoFonte::S17cpp;
                    p.Abrir();
                    // A copy, so that DIVERSOS does not stay in d for the following combinations.
                    auto v = d;
                    v.diversos = diversos;
                    if (diversos) v.consignatario = v.destino = "DIVERSOS";
                    invoicing::ImprimeBlocoTotais(p, bloco, c, dados, v);
                    tudo += QStringLiteral("#### %1 layout %2%3%4\n").arg(bloco.nome, c ? "C" : "O", dados ? " [1]" : "",
                                                                         diversos ? " DIVERSOS" : "");
                    tudo += p.Dump();
                    p.Abandonar();
                }
    // The whole run is one golden text, so the order of the table and of the loops is part of it:
    // a new or moved block changes the expected file.
    gabarito::Confere(QStringLiteral("print/certificado_totais.dump"), tudo.toUtf8());
}
