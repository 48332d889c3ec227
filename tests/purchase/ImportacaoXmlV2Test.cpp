// The second-generation supplier-XML import screen on a clone of the demo, driven as its two
// callers drive it: the import dialog puts the XML in, reads it and shows the screen; the
// automatic freight entry does the same on a screen it never shows. Checked: what the screen
// shows and keeps of the header, supplier, transport, titles and referenced documents, the
// carrier's instalment plan, the refusals (unknown emitter, other roots, broken or
// schema-refused text) and the automatic entry-tax switch.
#include <gtest/gtest.h>

#include <QPointer>

#include "billing/FaturamentoTeste.h"
#include "fixtures/DocumentosFornecedor.h"
#include "fixtures/LayoutCheck.h"
#include "frame/NumEdit.h"
#include "platform/fiscal/Erros.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "frame/U_Telas.h"
#include "platform/ui/Screens.h"
#include "purchase/ImportacaoXmlV2.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

using namespace platform::ui;
using namespace importacaov2;

// The checks run inside the callback that abre hands to ExpectModal, so they see the screen while
// ShowModal holds it open; abre then presses B_Sair to end it. Because the screen is really shown,
// isVisible can be used here, where the hidden tests need isVisibleTo.
TEST_F(ImportacaoXmlV2, TheImportDialogsOpeningShowsTheNFeHeaderSupplierAndTitles) {
    fakes::NFe310 nfe;
    nfe.dups = {{"001", "2015-04-10", "20.00"}, {"002", "2015-05-10", "30.00"}};
    abre(fakes::DocumentoNFe(nfe), "NFE", [&](Tela& t) {
        EXPECT_EQ(t.Caption(), QStringLiteral("Importação de XML CTe 2.00 e NFe 3.10"));
        EXPECT_EQ(t.CNPJEmitente, QStringLiteral("11222333000181"));
        EXPECT_EQ(t.CNPJDestinatario, QStringLiteral("44555666000199"));
        EXPECT_EQ(purchase::EspecieDocumentoXML, QStringLiteral("NFe"));
        // For an NF-e the key keeps its "NFe" prefix in front of the 44 digits. The CT-e test
        // expects the bare digits, so code that takes the key from this field has to allow for
        // both forms.
        EXPECT_EQ(t.ChaveAcessoNFe, QStringLiteral("NFe41150311222333000181550010000047111000047111"));
        EXPECT_EQ(t.DataEmissao, QStringLiteral("10/03/2015"));
        EXPECT_EQ(t.edt_DataEmi->Date(), QDate(2015, 3, 10));
        EXPECT_FALSE(t.edt_DataEmi->isEnabled());
        EXPECT_EQ(t.L_Documento->text(), QStringLiteral("4711"));
        EXPECT_EQ(t.L_Remetente->text(), QStringLiteral("Frigorífico Campos Gerais"));
        EXPECT_EQ(t.L_Valor->text(), QStringLiteral("50,00"));
        // abre assigns this supplier before the screen is shown, so the line proves that opening
        // leaves the caller's choice in place, not that the supplier was found from the CNPJ.
        EXPECT_EQ(t.codigo_fornecedor, kFornecedor);
        // These fields hold the document's figures as text with a decimal point ("50.00"), while
        // the label and the grid footer show the same kind of amount in the local form ("50,00").
        EXPECT_EQ((std::vector<QString>{t.TotalProdutos, t.Descontos, t.DespesasAcessorias, t.ValorFrete, t.ValorIPINota, t.SubstituicaoICMS}),
                  (std::vector<QString>{"50.00", "0.50", "0.25", "2.00", "0.75", "1.50"}));
        EXPECT_EQ(t.PlacaTransporte, QStringLiteral("ABC1234"));
        EXPECT_EQ(t.UFTransportadora, QStringLiteral("PR"));
        EXPECT_EQ(titulos(t), (std::vector<Titulo>{{"001", "10/04/2015", "20.00", 0}, {"002", "10/05/2015", "30.00", 0}}));
        // titulos() walks the table to its end and leaves it there, so the table has to go back to
        // the first row before a field is read directly.
        t.RxMTitulos->First();
        EXPECT_EQ(t.RxMTitulos->FieldByName("RazaoSocial").AsString(), QStringLiteral("Frigorífico Campos Gerais"));
        EXPECT_EQ(t.cxGridTitulos->FooterText("Valor"), QStringLiteral("50,00"));
        // An NF-e: the order fields and the DANFE are offered, no referenced documents, no title buttons.
        EXPECT_TRUE(t.Memo_OrdemCompra->isVisible());
        EXPECT_TRUE(t.btnPreview->isVisible());
        EXPECT_FALSE(t.grpDocReferenciados->isVisible());
        EXPECT_FALSE(t.pTituloPagar->isVisible());
        // A fresh opening: entry date and category still to fill, automatic taxes off.
        EXPECT_TRUE(t.lbPreenchimento->isVisible());
        EXPECT_FALSE(t.btnVisualizaRegrasImpostos->isVisible());
        EXPECT_FALSE(t.vImpostoEntradaAutomatico);
        // Confere is true after a load that went through; the test of the unknown emitter expects
        // false after a refused one.
        EXPECT_TRUE(t.Confere);
        EXPECT_TRUE(layout::OkAt(t, t.size()));
    });
    // Proves that the scripted modal really came up. Without it a screen that never opened would
    // leave the checks in the callback unrun and the test would still pass.
    EXPECT_TRUE(script.Done());
}

// The weights are not summed over the volumes: with three of them the gross weight is 3.300, the
// last one's, and not 6.600. An NF-e without volumes leaves the three fields empty, which differs
// from the "0" of a CT-e.
TEST_F(ImportacaoXmlV2, TheLastVolumeGivesWeightsAndKindAndACTeSetsThemToZero) {
    struct Caso {
        const char* nome;
        std::vector<fakes::VolumeFornecedor> volumes;
        // The expected values run gross, net, kind, while a volume is written kind, net, gross.
        // PALETE with 3.000 and 3.300 is therefore expected as "3.300", "3.000", "PALETE".
        QString bruto, liquido, especie;
    } casos[] = {
        {"three", {{"CAIXA", "1.000", "1.100"}, {"FARDO", "2.000", "2.200"}, {"PALETE", "3.000", "3.300"}}, "3.300", "3.000", "PALETE"},
        {"none", {}, "", "", ""},
    };
    // le frees the previous screen before it makes the next one, so the reference t holds for one
    // turn of the loop and must not be kept beyond it.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fakes::NFe310 nfe;
        nfe.volumes = c.volumes;
        Tela& t = carregaOculta(fakes::DocumentoNFe(nfe), "NFE");
        EXPECT_EQ((std::vector<QString>{t.PesoBruto, t.PesoLiquido, t.EspVol}), (std::vector<QString>{c.bruto, c.liquido, c.especie}));
    }
    Tela& t = carregaOculta(fakes::DocumentoCTe({}), "CTE");
    EXPECT_EQ((std::vector<QString>{t.PesoBruto, t.PesoLiquido, t.EspVol}), (std::vector<QString>{"0", "0", "0"}));
    EXPECT_TRUE(t.PlacaTransporte.isEmpty());
}

// The two instalments of 500.00 add up to the document's 1000.00, so a title for the whole debt
// beside them would double what is payable. Here no category is set, so the titles come from the
// document and not from a carrier's plan.
TEST_F(ImportacaoXmlV2, ACTeLoadsItsKeyHeaderAndOneTitlePerInstalment) {
    fakes::CTe200 cte;
    cte.dups = {{"321-1", "2015-04-10", "500.00"}, {"321-2", "2015-05-10", "500.00"}};
    Tela& t = carregaOculta(fakes::DocumentoCTe(cte), "CTE");
    EXPECT_EQ(purchase::EspecieDocumentoXML, QStringLiteral("CTe"));
    EXPECT_EQ(t.ChaveAcessoNFe, QStringLiteral("41150311222333000181570010000003211000003218"));
    EXPECT_EQ(t.DataEmissao, QStringLiteral("10/03/2015"));
    EXPECT_EQ((std::vector<QString>{t.NumeroNota, t.Serie, t.Especie, t.ValorTotal, t.valorServico, t.cMunicipioOrigem, t.cMunicipioDestino}),
              (std::vector<QString>{"321", "1", "57", "1000.00", "1000.00", "4106902", "3550308"}));
    // One title per instalment of the debt, not the debt's total beside value-less ones.
    EXPECT_EQ(titulos(t), (std::vector<Titulo>{{"321-1", "10/04/2015", "500.00", 0}, {"321-2", "10/05/2015", "500.00", 0}}));
    // Titles can be added by hand as long as no carrier's plan dictates them; the plan test
    // expects this same button disabled.
    EXPECT_TRUE(t.sbInserirTitulo->isEnabled());
    // The screen was never shown, so isVisible would be false for all its children.
    // isVisibleTo(&t) tells instead whether the control would appear if the screen did.
    EXPECT_FALSE(t.Memo_OrdemCompra->isVisibleTo(&t));
    EXPECT_TRUE(t.grpDocReferenciados->isVisibleTo(&t));
    EXPECT_TRUE(t.pTituloPagar->isVisibleTo(&t));
}

// A CT-e can name its cargo documents as plain notes or as NF-e keys, and both end in the same
// table. The two cases keep them apart so that each row's source is plain.
TEST_F(ImportacaoXmlV2, ACTesReferencedNotesAndNFeKeysAreListed) {
    // This stored note matches the first key of the second case and supplies its number 77, series
    // 1 and date. The second key has no stored note, so its row holds just the key; its digits do
    // carry a series and the number 88, but they are not taken from there.
    adminSql("INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, situacao, chave_acesso, codigo_empresa, serie, numero_documento, data_emissao) "
             "VALUES (29591, 'A', '35150344555666000199550010000000771000000771', 1, '1', 77, '2015-03-02')");
    fakes::CTe200 notas;
    notas.notas = {{"01", "1", "11", "2015-03-01", "10.00"}, {"04", "2", "12", "2015-03-02", "20.00"}};
    fakes::CTe200 chaves;
    // The notes are emptied so that nothing but the keys can feed the table in this case.
    chaves.notas = {};
    chaves.chavesNFe = {"35150344555666000199550010000000771000000771", "35150399888777000166550010000000881000000889"};
    struct Caso {
        const char* nome;
        fakes::CTe200 cte;
        // Each string is one row with its seven columns joined by bars, an empty column leaving
        // nothing between two bars. The fixture gives model, series, number; the row gives model,
        // kind, number, series, so {"04", "2", "12", ...} becomes "04|NFP|12|2|...".
        std::vector<std::string> linhas;
    } casos[] = {
        {"notes", notas, {"01|NF|11|1|01/03/2015||10.00", "04|NFP|12|2|02/03/2015||20.00"}},
        {"NF-e keys", chaves,
         {"NFe|NFe|77|1|02/03/2015|35150344555666000199550010000000771000000771|",
          "NFe|NFe||||35150399888777000166550010000000881000000889|"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Tela& t = carregaOculta(fakes::DocumentoCTe(c.cte), "CTE");
        std::vector<std::string> docs;
        auto& r = *t.RxMemoryDocRelacionados;
        for (r.First(); !r.Eof(); r.Next()) {
            QStringList l;
            for (const char* col : {"Mod", "especie", "Nota", "serie", "DataEmissao", "chaveacesso", "Valor"}) l << r.FieldByName(col).AsString();
            docs.push_back(l.join(u'|').toStdString());
        }
        EXPECT_EQ(docs, c.linhas);
    }
}

// With a debt but no instalments the title takes the document's number, its issue date as due date
// and the debt's net value: 990.00, not the 1000.00 of the freight. The number 123456789 is cut
// from the right and becomes "1234567".
TEST_F(ImportacaoXmlV2, ACTeDebtWithoutInstalmentsIsOneTitleAndItsNumberIsCutToSeven) {
    fakes::CTe200 cte;
    cte.numero = "123456789";
    cte.faturaLiquido = "990.00";
    Tela& t = carregaOculta(fakes::DocumentoCTe(cte), "CTE");
    EXPECT_EQ(titulos(t), (std::vector<Titulo>{{"1234567", "10/03/2015", "990.00", 0}}));

    // Without the debt group no title is made up from the freight total. The same cte is reused,
    // so its long number and net value are still set; the call to carregaOculta frees the screen
    // behind t, which must not be used after it.
    cte.fatura = false;
    Tela& s = carregaOculta(fakes::DocumentoCTe(cte), "CTE");
    EXPECT_TRUE(titulos(s).empty());
}

// The due dates count from the issue date, 10/03/2015: 30 days later is 09/04/2015 and 90 days
// later is 08/06/2015. All titles of a plan bear the document's number, 321, with no suffix for
// the instalment.
TEST_F(ImportacaoXmlV2, TheCarriersPlanMakesTheTitlesOfAFreightCategory) {
    struct Caso {
        const char* nome;
        std::vector<std::pair<const char*, int>> parcelas;
        const char* criterio;
        const char* total;
        // The titles must add up to the total. 30% of 100.01 is 30.003, kept as 30.00, and the
        // second title is 70.01. In the third case 100% takes the whole 100.00, nothing is left
        // for the second instalment and no title is made for it. With criterion "S" the first
        // title of a plan of several instalments comes approved; with "T", or with a single
        // instalment, none does.
        std::vector<Titulo> esperado;
    } casos[] = {
        {"thirds", {{"33.33", 30}, {"33.33", 60}, {"33.34", 90}}, "S", "1000.00",
         {{"321", "09/04/2015", "333.30", 1}, {"321", "09/05/2015", "333.30", 0}, {"321", "08/06/2015", "333.40", 0}}},
        {"remainder", {{"30", 10}, {"70", 20}}, "T", "100.01", {{"321", "20/03/2015", "30.00", 0}, {"321", "30/03/2015", "70.01", 0}}},
        {"last at or below zero", {{"100", 10}, {"0", 20}}, "S", "100.00", {{"321", "20/03/2015", "100.00", 1}}},
        {"one instalment", {{"100", 15}}, "S", "250.00", {{"321", "25/03/2015", "250.00", 0}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // planoTransportadora inserts the same ids at every call and the clone lives through the
        // whole loop, so the rows of the case before must go first. The instalments are cleared
        // without a condition, which leaves the plan of the case as the sole one in the table.
        adminSql("DELETE FROM velmo_ven.transp_parametros_parcelas; DELETE FROM velmo_ven.transportadora WHERE sequencial_transportadora = 29590; "
                 "DELETE FROM velmo_mat.categoria_nota_entrada WHERE id_categoria_nota_entrada = 29590");
        // The returned 29590 serves as category because the helper uses that one number for the
        // category, the carrier and the carrier's rule set alike.
        const long long categoria = planoTransportadora(c.parcelas, c.criterio);
        fakes::CTe200 cte;
        cte.valorTotal = c.total;
        Tela& t = le(fakes::DocumentoCTe(cte), "CTE");
        // The category has to be in place between the reading and FormShow, since the titles are
        // made during the show step. carregaOculta does both in one go and leaves no room for it.
        t.SetSeqCategoriaEntrada(categoria);
        t.FormShow(&t);
        EXPECT_EQ(titulos(t), c.esperado);
        // When the plan makes the titles the clerk may neither add nor remove one, so both buttons
        // are off.
        EXPECT_FALSE(t.sbInserirTitulo->isEnabled());
        EXPECT_FALSE(t.sbExcluirTitulo->isEnabled());
    }
}

// Reading the XML succeeds here; the refusal comes at the show step, which looks the emitter up.
// The automatic entry calls FormShow directly and the dialog goes through ShowModal, and in both
// the EAbort must reach the caller so that it does not go on with a half-loaded screen.
TEST_F(ImportacaoXmlV2, AnEmitterMissingFromTheEntitiesStopsTheLoadingAlsoHidden) {
    fakes::NFe310 nfe;
    nfe.cnpjEmitente = "99888777000166";
    for (bool oculta : {true, false}) {
        SCOPED_TRACE(oculta);
        Tela& t = le(fakes::DocumentoNFe(nfe), "NFE");
        script.Expect("MessageBox", QStringLiteral("Entidade não cadastrada"), IDOK);
        // The interactive opening does not go on either: the screen is not shown.
        if (oculta) EXPECT_THROW(t.FormShow(&t), rtl::EAbort);
        else EXPECT_THROW(t.ShowModal(), rtl::EAbort);
        // An assertion that stops the test, because back() on an empty list is undefined
        // behaviour.
        ASSERT_FALSE(script.shown.empty());
        const DialogRecord& m = script.shown.back();
        EXPECT_EQ(m.caption, QStringLiteral("Importação XML"));
        EXPECT_EQ(m.icon, QStringLiteral("information"));
        EXPECT_TRUE(t.RxMTitulos->IsEmpty());
        // The refusal comes before the header is put on the screen: the labels for the sender and
        // the number are still empty, and Confere stays false.
        EXPECT_FALSE(t.Confere);
        EXPECT_TRUE(t.L_Remetente->text().isEmpty());
        EXPECT_EQ(t.L_Documento->text(), QString());
        EXPECT_TRUE(script.Done());
    }
}

TEST_F(ImportacaoXmlV2, ATextThatCannotBeBoundFailsTheReadingWithItsReasonAndLoadsNothing) {
    fakes::NFe310 semData;
    // Without the issue date the text is still well-formed XML with the right root, so it is the
    // check against the schema that turns it down.
    semData.dhEmi.clear();
    QByteArray gtv = fakes::DocumentoCTe({});
    // Both tags are renamed so that the document stays well-formed and differs in its root alone.
    // Renaming just one would make it fail as broken XML, which is another case.
    gtv.replace("<cteProc", "<GTVeProc").replace("</cteProc>", "</GTVeProc>");
    struct Caso {
        const char* nome;
        QByteArray xml;
        const char* especie;
        // Part of the message is enough, as contains is used below. The text for the broken
        // document stops at "coluna" so that the exact column the parser reports is not pinned.
        QString motivo;
    } casos[] = {
        {"other root", gtv, "CTE", QStringLiteral("O documento XML tem o elemento raiz <GTVeProc>; esperado <cteProc>.")},
        {"NF-e read as CT-e", fakes::DocumentoNFe({}), "CTE", QStringLiteral("elemento raiz <nfeProc>; esperado <cteProc>")},
        {"not well-formed", QByteArray("<nfeProc versao=\"3.10\"><NFe>"), "NFE", QStringLiteral("não é um XML válido (linha 1, coluna")},
        {"refused by the schema", fakes::DocumentoNFe(semData), "NFE", QStringLiteral("procNFe_v3.10.xsd")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (tela) tela->Free();
        tela = Form::Create<Tela>(nullptr);
        tela->nEspecie = QString::fromLatin1(c.especie);
        tela->XMLDocument1.XML = c.xml;
        // Only ExecutaWS stands inside the try, so a failure while creating the screen or setting
        // the text is not taken for the expected refusal. An exception of another type than
        // ErroKit is not caught here and fails the test.
        try {
            tela->ExecutaWS(QString::fromLatin1(c.especie));
            ADD_FAILURE() << "the reading did not fail";
        } catch (const platform::fiscal::ErroKit& e) {
            EXPECT_TRUE(e.mensagem().contains(c.motivo)) << e.mensagem().toStdString();
            // The schema's refusal must also speak of the element, not just name the schema file.
            // The case is picked by its name, so renaming it in the table without changing this
            // line would drop the check without notice.
            if (QLatin1String(c.nome) == QLatin1String("refused by the schema"))
                EXPECT_TRUE(e.mensagem().contains(QStringLiteral("elemento"))) << e.mensagem().toStdString();
        }
        // A failed reading leaves the screen as it was created: the document inactive, both tables
        // empty and no emitter. A caller that catches the error finds nothing half-read.
        EXPECT_FALSE(tela->XMLDocument1.Active);
        EXPECT_TRUE(tela->RxMTitulos->IsEmpty());
        EXPECT_TRUE(tela->RxMemoryDocRelacionados->IsEmpty());
        EXPECT_TRUE(tela->CNPJEmitente.isEmpty());
    }
}

// The date that counts is the entry date and not the issue date, which is 10/03/2015 in all the
// cases. The start day itself is included: 28/02/2025 is still manual, 01/03/2025 is automatic. No
// start date and no configuration row both mean manual.
TEST_F(ImportacaoXmlV2, AutomaticEntryTaxesApplyFromTheirStartDateAndFlipTheTaxColumns) {
    struct Caso {
        const char* nome;
        const char* configuracao;
        QString entrada;
        bool automatico;
    } casos[] = {
        {"day before", "UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = '2025-03-01'", "28/02/2025", false},
        {"start day", "UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = '2025-03-01'", "01/03/2025", true},
        {"not in use", "UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = NULL", "01/03/2025", false},
        {"no configuration row", "DELETE FROM velmo.config_velmo", "01/03/2025", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql(c.configuracao);
        Tela& t = le(fakes::DocumentoNFe({}), "NFE");
        // The entry date is typed before FormShow because the show step decides the mode;
        // carregaOculta would show the screen before the date was in.
        t.edt_Data->TypeText(c.entrada);
        t.FormShow(&t);
        EXPECT_EQ(t.vImpostoEntradaAutomatico, c.automatico);
        EXPECT_EQ(t.btnVisualizaRegrasImpostos->isVisibleTo(&t), c.automatico);
        auto& g = *t.cxGrid1DBBandedTableView1;
        // In automatic mode it does not matter which column is selected as long as it is none of
        // the tax columns, so the whole list is gone through. In manual mode one column is
        // expected exactly, CofinsDe.
        bool emColunaImposto = false;
        for (const char* col : Tela::kColunasImposto) emColunaImposto = emColunaImposto || g.SelectedColumn() == g.ColumnIndex(col);
        if (c.automatico) EXPECT_FALSE(emColunaImposto);
        else EXPECT_EQ(g.SelectedColumn(), g.ColumnIndex("CofinsDe"));
    }
}

TEST_F(ImportacaoXmlV2, TheMemoryTablesCutLongTextsAndRunTheirFieldHandlersOnEveryAssignment) {
    Tela& t = carregaOculta(fakes::DocumentoNFe({}), "NFE");
    auto& r = *t.RxMemoryDocRelacionados;
    r.Append();
    // 50 digits are cut to 44, the length of an access key, and the ten letters below are cut to
    // seven. The value is shortened on assignment without an error, so code that writes these
    // fields gets no sign that text was lost.
    r.FieldByName("chaveacesso").SetValue(QString(50, u'7'));
    r.FieldByName("especie").SetValue(QStringLiteral("ABCDEFGHIJ"));
    r.Post();
    EXPECT_EQ(r.FieldByName("chaveacesso").AsString(), QString(44, u'7'));
    EXPECT_EQ(r.FieldByName("especie").AsString(), QStringLiteral("ABCDEFG"));
    // The title's supplier, assigned from code, names it or refuses it keeping the row's name.
    auto& ti = *t.RxMTitulos;
    ti.First();
    ti.Edit();
    // A mark that no supplier bears. If it is still there after the refused code, the handler did
    // not touch the name; once 9471 is accepted it must be gone.
    ti.FieldByName("RazaoSocial").SetValue(QStringLiteral("?"));
    // The 4711 in front is the document's number, not the refused code 999. The answer is scripted
    // first because the message comes up while the field is being assigned.
    script.Expect("MessageBox", QStringLiteral("4711 - Fornecedor não existe!"), IDOK);
    EXPECT_THROW(ti.FieldByName("Fornecedor").SetValue(999), rtl::EAbort);
    EXPECT_EQ(ti.FieldByName("RazaoSocial").AsString(), QStringLiteral("?"));
    EXPECT_EQ(script.shown.back().caption, QStringLiteral("Títulos"));
    ti.FieldByName("Fornecedor").SetValue(kFornecedor);
    EXPECT_EQ(ti.FieldByName("RazaoSocial").AsString(), QStringLiteral("Frigorífico Campos Gerais"));
    // Drops the edit, so the changed supplier and name are never posted to the title.
    ti.Cancel();
}

// Opened by name, the screen has no caller to hand it an XML, so it asks for an access key and
// loads the stored document with that key. The two keys cover both kinds: digits 21 and 22 are 55
// for the NF-e and 57 for the CT-e, whose single title bears the document's own number.
TEST_F(ImportacaoXmlV2, OpenedByItsNameTheClerksStoredDocumentLoadsOnTheShownScreen) {
    struct Caso {
        const char* chave;
        QString remetente, documento;
        std::vector<Titulo> titulos;
    } casos[] = {
        {"41261211222333000181550010000295011000295010", QStringLiteral("Frigorífico Campos Gerais"), QStringLiteral("29501"),
         {{"001", "19/01/2027", "25.00", 0}, {"002", "18/02/2027", "25.00", 0}}},
        {"41261232456789000186570010000295021000295027", QStringLiteral("Expresso Frio Paraná Ltda"), QStringLiteral("29502"),
         {{"29502", "20/12/2026", "1000.00", 0}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        // Both answers are scripted before Open, in the order they are needed: first the key, then
        // the modal screen. Open does not return until the screen is closed, which is why the
        // callback presses B_Sair.
        script.Expect("InputQuery", QStringLiteral("Chave de acesso do documento"), QString::fromLatin1(c.chave));
        script.ExpectModal("F_Nota_Entrada_DE_PARA_Produtos_V2_Novo", [&](Form& f) {
            auto& t = static_cast<Tela&>(f);
            EXPECT_EQ(t.L_Remetente->text(), c.remetente);
            EXPECT_EQ(t.L_Documento->text(), c.documento);
            EXPECT_EQ(t.CodigoEmpresa, demo::Empresa);
            EXPECT_EQ(titulos(t), c.titulos);
            EXPECT_TRUE(t.lbPreenchimento->isVisible());
            t.B_Sair->Press();
        });
        EXPECT_TRUE(ScreenRegistry::Open(QString::fromLatin1(velmo::telas::kNotaEntradaDeParaProdutosV2)));
        EXPECT_TRUE(script.Done());
    }
    // For a key without a stored document a message takes the place of the screen, so no modal is
    // scripted here.
    script.Expect("InputQuery", QStringLiteral("Chave de acesso do documento"), QStringLiteral("41261211222333000181550010000999991000999990"));
    script.Expect("ShowMessage", QStringLiteral("Nenhum documento de fornecedor armazenado"), QVariant());
    ScreenRegistry::Open(QString::fromLatin1(velmo::telas::kNotaEntradaDeParaProdutosV2));
}


// A category of 0, empty or negative builds nothing and keeps the hint; an unregistered one is
// refused with the document's number, and once corrected the pass runs; leaving the edit again
// with another category neither rebuilds the rows nor changes the import's category.
TEST_F(ImportacaoXmlV2, LeavingTheCategoryBuildsTheRowsOnceForARegisteredCategory) {
    adminSql("INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao) VALUES (29580, 'COMPRA TESTE'), "
             "(29581, 'OUTRA TESTE')");
    fakes::NFe310 nfe;
    // Two items make a rebuild visible: rows added a second time would give four, not two.
    nfe.itens = 2;
    Tela& t = carregaOculta(fakes::DocumentoNFe(nfe), "NFE");
    t.edt_Data->TypeText(QStringLiteral("12/03/2015"));
    // Leaving the edit is what starts the pass, and informaCategoria does so by moving the focus
    // to the date. old_Categoria at 0 means that no pass has run yet, so a later valid category
    // can still start it.
    for (const char* nada : {"", "0", "-5"}) {
        SCOPED_TRACE(nada);
        informaCategoria(t, QString::fromLatin1(nada));
        EXPECT_TRUE(t.RxMemoryData->IsEmpty());
        EXPECT_TRUE(t.lbPreenchimento->isVisibleTo(&t));
        EXPECT_EQ(t.old_Categoria, 0);
    }
    script.Expect("MessageBox", QStringLiteral("4711 - Categoria de entrada não cadastrada"), IDOK);
    informaCategoria(t, QStringLiteral("29599"));
    ASSERT_FALSE(script.shown.empty());
    EXPECT_EQ(script.shown.back().caption, QStringLiteral(".:: Informação ::."));
    EXPECT_TRUE(t.RxMemoryData->IsEmpty());
    // The refused category must not be remembered either. If it were, the pass would count as done
    // and the corrected 29580 would build no rows.
    EXPECT_EQ(t.old_Categoria, 0);
    informaCategoria(t, QStringLiteral("29580"));
    EXPECT_EQ(t.lblCategoria->text(), QStringLiteral("COMPRA TESTE"));
    EXPECT_EQ(t.RxMemoryData->RecordCount(), 2);
    EXPECT_EQ(t.SeqCategoriaEntrada().toLongLong(), 29580);
    EXPECT_FALSE(t.lbPreenchimento->isVisibleTo(&t));
    informaCategoria(t, QStringLiteral("29581"));
    // The label does follow the edit, so the screen can show OUTRA TESTE while the rows and
    // SeqCategoriaEntrada still belong to 29580. Code that needs the category of the import must
    // read the latter and not the label.
    EXPECT_EQ(t.lblCategoria->text(), QStringLiteral("OUTRA TESTE"));
    EXPECT_EQ(t.RxMemoryData->RecordCount(), 2);
    EXPECT_EQ(t.SeqCategoriaEntrada().toLongLong(), 29580);
    EXPECT_TRUE(script.Done());
}

// What earlier imports of the category learned maps the supplier's CFOP and situations; what
// they did not learn stays empty (no outgoing CFOP made an incoming one). An item without IPI is
// looked up under "000"; PIS/COFINS under the COFINS situation, which the grid shows.
TEST_F(ImportacaoXmlV2, TheLearnedRowsOfTheCategoryMapEachItem) {
    // The second category is registered but has nothing learned. It shows that the mappings are
    // looked up per category and that a missing one leaves the target empty without stopping the
    // build.
    adminSql("INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao) VALUES (29580, 'COMPRA TESTE'), "
             "(29581, 'SEM APRENDIZADO')");
    adminSql("INSERT INTO velmo_mat.depara_natureza_operacao (sequencial_categoria_entrada, codigo_natureza_operacao_de, "
             "codigo_natureza_operacao_para) VALUES (29580, '5101', '1101')");
    adminSql("INSERT INTO velmo_mat.depara_situacao_tributaria (sequencial_categoria_entrada, codigo_st_de, codigo_st_para) "
             "VALUES (29580, '000', '090')");
    // The key "000" stands for an item with no IPI of its own. In the expected row the supplier's
    // IPI is therefore empty, yet its target is "03".
    adminSql("INSERT INTO velmo_mat.depara_situacao_tributaria_ipi (sequencial_categoria_entrada, codigo_situacao_ipi_de, "
             "codigo_situacao_ipi_para) VALUES (29580, '000', '03')");
    adminSql("INSERT INTO velmo_mat.depara_st_pis_cofins (sequencial_categoria_entrada, codigo_st_pis_cofins_de, codigo_st_pis_cofins_para) "
             "VALUES (29580, '07', '70')");
    const struct {
        const char* categoria;
        Linha esperada;
    } casos[] = {
        {"29580", {"AB-1", "PRODUTO 1", "5101", "1101", "000", "090", "", "03", "07", "70", "10.0000", "50.00", "12.00", "6.00"}},
        {"29581", {"AB-1", "PRODUTO 1", "5101", "", "000", "", "", "", "07", "", "10.0000", "50.00", "12.00", "6.00"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.categoria);
        // Each case needs a new screen, since on one screen the rows are built for the first
        // accepted category and not again.
        Tela& t = carregaOculta(fakes::DocumentoNFe({}), "NFE");
        t.edt_Data->TypeText(QStringLiteral("12/03/2015"));
        informaCategoria(t, QString::fromLatin1(c.categoria));
        EXPECT_EQ(linhas(t), std::vector<Linha>{c.esperada});
    }
}

// A CT-e gives one row per freight component, or one "FRETE" row at the total without any; a
// component with parameters in the category takes their material and situations, one without
// enters with IPI "053" and the document's ICMS.
TEST_F(ImportacaoXmlV2, ACTeGivesOneRowPerFreightComponent) {
    adminSql("INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao) VALUES (29580, 'FRETE TESTE')");
    // The parameter is written PEDAGIO and the component Pedagio, so the match must not depend on
    // upper or lower case. The material is left NULL, and the row is still built with the
    // situations given here.
    adminSql("INSERT INTO velmo_mat.parametro_import_xml_cte (sequencial_categoria_entrada, material_descricao_de, codigo_material, "
             "unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi, cst_pis_cofins, aliquota_pis, aliquota_cofins) "
             "VALUES (29580, 'PEDAGIO', NULL, 'UN', '090', 7, '03', 0, '70', 1.65, 7.6)");
    const struct {
        const char* nome;
        std::vector<std::pair<QString, QString>> componentes;
        std::vector<Linha> esperadas;
    } casos[] = {
        {"no components", {}, {{"", "FRETE", "5353", "", "00", "", "053", "", "", "", "1", "1000.00", "12.00", "120.00"}}},
        {"two components",
         {{QStringLiteral("FRETE PESO"), QStringLiteral("900.00")}, {QStringLiteral("Pedagio"), QStringLiteral("100.00")}},
         {{"", "FRETE PESO", "5353", "", "00", "", "053", "", "", "", "1", "900.00", "12.00", "120.00"},
          {"", "Pedagio", "5353", "", "00", "090", "", "03", "", "70", "1", "100.00", "7.0000", "-"}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        fakes::CTe200 cte;
        cte.componentes = c.componentes;
        Tela& t = carregaOculta(fakes::DocumentoCTe(cte), "CTE");
        t.edt_Data->TypeText(QStringLiteral("12/03/2015"));
        informaCategoria(t, QStringLiteral("29580"));
        EXPECT_EQ(linhas(t), c.esperadas);
    }
}

// With automatic entry taxes the rules replace what was learned: items without rules are each
// told, tax by tax, and every row is still built.
TEST_F(ImportacaoXmlV2, InAutomaticModeItemsWithoutRulesAreToldAndStillBuilt) {
    adminSql("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = '2015-03-01'");
    adminSql("INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao) VALUES (29580, 'COMPRA TESTE')");
    // This learned mapping would give CFOP 1101 in manual mode. It is here so that the empty
    // CfopPara below shows that automatic mode ignores it.
    adminSql("INSERT INTO velmo_mat.depara_natureza_operacao (sequencial_categoria_entrada, codigo_natureza_operacao_de, "
             "codigo_natureza_operacao_para) VALUES (29580, '5101', '1101')");
    fakes::NFe310 nfe;
    nfe.itens = 3;
    Tela& t = le(fakes::DocumentoNFe(nfe), "NFE");
    t.edt_Data->TypeText(QStringLiteral("12/03/2015"));
    t.FormShow(&t);
    // Stops the test if the mode is off, as the messages scripted next come up in automatic mode
    // only.
    ASSERT_TRUE(t.vImpostoEntradaAutomatico);
    // Three items with three taxes make nine messages, item by item and in the order ICMS, IPI,
    // PISCOFINS. An item that lacks one rule is still asked about the others, and the next item is
    // told again.
    for (int i = 0; i < 3; ++i)
        script.Expect("MessageDlg", QStringLiteral("Não foi encontrado uma Regra de impostos de ICMS para entrada desse produto"), mbOK)
            .Expect("MessageDlg", QStringLiteral("Não foi encontrado uma Regra de impostos de IPI para entrada desse produto"), mbOK)
            .Expect("MessageDlg", QStringLiteral("Não foi encontrado uma Regra de impostos de PISCOFINS para entrada desse produto"), mbOK);
    informaCategoria(t, QStringLiteral("29580"));
    EXPECT_TRUE(script.Done());
    ASSERT_EQ(t.RxMemoryData->RecordCount(), 3);
    // The learned CFOP is not used, nor the document's tax figures.
    auto& d = *t.RxMemoryData;
    for (d.First(); !d.Eof(); d.Next()) {
        EXPECT_EQ(d.FieldByName("CfopPara").AsString(), QString());
        EXPECT_TRUE(d.FieldByName("ValorIcms").IsNull());
    }
    EXPECT_TRUE(t.btnVisualizaRegrasImpostos->isVisibleTo(&t));
    ASSERT_GE(script.shown.size(), 1u);
    // The first message is the ICMS one of the first item. It also names the destination state,
    // the SP that le puts in UfEmpresa, so that the clerk can see which rule is wanting.
    EXPECT_NE(script.shown.front().text.indexOf(QStringLiteral(" UF Destino: SP")), -1) << script.shown.front().text.toStdString();
}

// With automatic entry taxes each item takes the most specific rule of its classification, tax
// by tax: items of the same classification the same rules, an item of another classification (or
// without a learned material) its own, wherever it stands in the document.
TEST_F(ImportacaoXmlV2, InAutomaticModeEachItemTakesTheRulesOfItsClassification) {
    adminSql("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = '2015-03-01'");
    adminSql("INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao) VALUES (5640, 'COMPRA REGRAS')");
    adminSql("INSERT INTO velmo_fis.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm, descricao) VALUES "
             "(5640, '02013000', 'CARNE BOVINA'), (5641, '02032900', 'CARNE SUINA')");
    adminSql("INSERT INTO velmo_mat.material (codigo_material, descricao, unidade_medida, situacao, codigo_almoxarifado, "
             "codigo_classificacao_fiscal) VALUES ('RC5640A', 'BOVINO A', 'KG', 'D', 2501, 5640), ('RC5641B', 'SUINO B', 'KG', 'D', 2501, 5641), "
             "('RC5640C', 'BOVINO C', 'KG', 'D', 2501, 5640)");
    // Three of the four items have a learned material; AB-4 has none and therefore no
    // classification. AB-1 and AB-3 share a classification, with AB-2 of another one between them.
    adminSql("INSERT INTO velmo_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor, codigo_material) VALUES "
             "(9471, 'AB-1', 'RC5640A'), (9471, 'AB-2', 'RC5641B'), (9471, 'AB-3', 'RC5640C')");
    // Beware of the numbers: 5640 and 5641 are both rules and classifications. Rule 5640 has no
    // classification and serves as the general one, while rule 5641 is the one for classification
    // 5640.
    adminSql("INSERT INTO velmo_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, uf_destino, "
             "data_inicial, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, aliquota_reducao, credita_icms, credita_icms_st, "
             "credita_diferencial_aliquota, difal_forma_calculo, id_classificacao_fiscal, usuario_criacao, data_criacao) VALUES "
             "(5640, 5640, 'PR', 'SP', DATE '2015-01-01', 1102, '000', 12, NULL, 1, 0, 0, 'U', NULL, 'TESTE', velmo.sysdate()), "
             "(5641, 5640, 'PR', 'SP', DATE '2015-01-01', 1101, '020', 7, 10, 1, 0, 0, 'U', 5640, 'TESTE', velmo.sysdate())");
    // For IPI it is classification 5641 that has its own rule, 5643, while 5642 is the general
    // one. Item 2 thus needs a specific rule for IPI and the general rules for ICMS and
    // PIS/COFINS.
    adminSql("INSERT INTO velmo_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, data_inicial, "
             "codigo_situacao_tributaria, aliquota, credita_ipi, debita_ipi, id_classificacao_fiscal, usuario_criacao, data_criacao) VALUES "
             "(5642, 5640, DATE '2015-01-01', '03', NULL, 0, 0, NULL, 'TESTE', velmo.sysdate()), "
             "(5643, 5640, DATE '2015-01-01', '00', 5, 1, 0, 5641, 'TESTE', velmo.sysdate())");
    adminSql("INSERT INTO velmo_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada, "
             "data_inicial, codigo_base_credito, codigo_tipo_credito, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins, "
             "credito_presumido, credita_pis, credita_cofins, id_classificacao_fiscal, usuario_criacao, data_criacao) VALUES "
             "(5644, 5640, DATE '2015-01-01', '01', '101', '70', NULL, NULL, 0, 0, 0, NULL, 'TESTE', velmo.sysdate()), "
             "(5645, 5640, DATE '2015-01-01', '01', '101', '50', 1.65, 7.6, 0, 1, 1, 5640, 'TESTE', velmo.sysdate())");
    struct Regras {
        std::string material, icms, cfop, cstIcms, aliqIcms, reducao, ipi, cstIpi, aliqIpi, pisCofins, cstPisCofins, aliqPis, aliqCofins;
        bool operator==(const Regras&) const = default;
    };
    // Item 3 must get the rules of item 1 again, so nothing of item 2 may be carried over, and
    // item 4, without a material, falls back to the three general rules. A rule's NULL rate
    // reaches the row as 0, while a NULL reduction stays null and is written as an empty text.
    const std::vector<Regras> esperadas{
        {"RC5640A", "5641", "1101", "020", "7", "10", "5642", "03", "0", "5645", "50", "1.65", "7.6"},
        {"RC5641B", "5640", "1102", "000", "12", "", "5643", "00", "5", "5644", "70", "0", "0"},
        {"RC5640C", "5641", "1101", "020", "7", "10", "5642", "03", "0", "5645", "50", "1.65", "7.6"},
        {"", "5640", "1102", "000", "12", "", "5642", "03", "0", "5644", "70", "0", "0"},
    };
    fakes::NFe310 nfe;
    nfe.itens = 4;
    Tela& t = le(fakes::DocumentoNFe(nfe), "NFE");
    t.edt_Data->TypeText(QStringLiteral("12/03/2015"));
    t.FormShow(&t);
    ASSERT_TRUE(t.vImpostoEntradaAutomatico);
    informaCategoria(t, QStringLiteral("5640"));
    // No message is scripted: with a general rule for each of the three taxes, no item is left
    // without one, not even the item that has no material.
    EXPECT_TRUE(script.Done());
    std::vector<Regras> aplicadas;
    auto& d = *t.RxMemoryData;
    // Null and empty text come out the same here, so the comparison cannot tell them apart.
    auto texto = [&d](const char* c) {
        const auto& f = d.FieldByName(QString::fromLatin1(c));
        return f.IsNull() ? std::string() : f.AsString().toStdString();
    };
    // normalized() drops trailing zeros, so a rate held as 7.0000 compares equal to "7" whatever
    // scale the column has.
    auto taxa = [&d](const char* c) {
        const auto& f = d.FieldByName(QString::fromLatin1(c));
        return f.IsNull() ? std::string() : f.AsDecimal().normalized().toString().toStdString();
    };
    for (d.First(); !d.Eof(); d.Next())
        aplicadas.push_back({texto("ProdutoPara"), texto("id_parametro_imp_ent_ICMS"), texto("CfopPara"), texto("IcmsPara"), taxa("AliquotaIcms"),
                             taxa("ReducaoIcms"), texto("id_parametro_imp_ent_IPI"), texto("IpiPara"), taxa("AliquotaIPI"),
                             texto("id_parametro_imp_ent_PISCOFINS"), texto("CofinsPara"), taxa("AliquotaPis"), taxa("AliquotaCofins")});
    // The sizes must match before the loop below, which uses one index for both lists.
    ASSERT_EQ(aplicadas.size(), esperadas.size());
    for (size_t i = 0; i < esperadas.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const Regras& a = aplicadas[i];
        const Regras& e = esperadas[i];
        EXPECT_EQ(a, e) << a.material << " " << a.icms << " " << a.cfop << " " << a.cstIcms << " " << a.aliqIcms << " " << a.reducao << " " << a.ipi
                        << " " << a.cstIpi << " " << a.aliqIpi << " " << a.pisCofins << " " << a.cstPisCofins << " " << a.aliqPis << " "
                        << a.aliqCofins;
    }
}

// A category asks for the purchase order only when it says so; an unknown one does not.
TEST_F(ImportacaoXmlV2, ACategoryAsksForThePurchaseOrderWhenItSaysSo) {
    adminSql("INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, obrigatorio_ordem_compra) "
             "VALUES (29580, 'COM ORDEM', 1), (29581, 'SEM ORDEM', 0), (29582, 'NADA DITO', NULL)");
    // NULL counts as not required, like 0. Category 29599 is never inserted and stands for the
    // unknown one, which must give false and not an error. The function takes the category alone,
    // so no screen is made here.
    const struct {
        double categoria;
        bool exige;
    } casos[] = {{29580, true}, {29581, false}, {29582, false}, {29599, false}};
    for (const auto& c : casos) EXPECT_EQ(purchase::categoriaExigeOrdemCompra(c.categoria), c.exige) << c.categoria;
}
