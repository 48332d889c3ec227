// The NFS-e tab of the document-server panel: its list, the RPS of a service note in both layouts
// and the batch send against the fake server on 127.0.0.1, on a clone of the demo.
#include <gtest/gtest.h>

#include <QFile>
#include <QTextBlock>
#include <QTextDocument>

#include <memory>
#include <string>
#include <vector>

#include "billing/FaturamentoTeste.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocFabrica.h"
#include "edoc/U_eDocSetaChaveNFSe.h"
#include "edoc/U_eDoc_NFSe.h"
#include "edoc/NFSeTeste.h"
#include "fixtures/FakeServidorEdoc.h"
#include "frame/U_VELMO.h"
#include "platform/ui/Grid.h"

using edoc::F_eDoc;
using edoc::TF_eDoc;
using fakes::FakeServidorEdoc;
using namespace platform::ui;

class NFSeEnvioTeste : public NFSeTeste {
protected:
    void SetUp() override {
        NFSeTeste::SetUp();
        adminSql(nfseteste::kServicos);
        servidor->servicoNFe();
        servidor->servicoNFSe();
    }
    void cidade(const char* nome) {
        db().exec("UPDATE velmo_fin.cidade SET descricao = :d WHERE id_cidade = 984900", {{"d", QString::fromUtf8(nome)}});
    }
};

// The general layout with one title, the own layout of "TOLVERA" with three (invoice blocks, then
// services), and "Tolvera", which takes the general branch and finds no row. Values in the
// Brazilian formats; IMPOSTORETIDO and the empty carrier texts give no line.
TEST_F(NFSeEnvioTeste, RpsOfBothLayouts) {
    const std::string geral1 =
        "INCLUIRRPS\nNUMERORPS=984001\nSERIERPS=1\nDATAEMISSAO=15/12/2026\nTIPOTRIBUTACAO=6\nCODIGOCIDADEPRESTACAO=4104808\n"
        "RAZAOSOCIALTOMADOR=ACOUGUE DO ENVIO LTDA\nENDERECOTOMADOR=RUA DAS CARNES\nNUMEROTOMADOR=200\nDESCRICAOCIDADETOMADOR=CURITIBA\n"
        "CODIGOCIDADETOMADOR=4106902\nUFTOMADOR=PR\nPAISTOMADOR=BRASIL\nTELEFONETOMADOR=4132221111\nCEPTOMADOR=80010000\n"
        "BAIRROTOMADOR=CENTRO\nCPFCNPJTOMADOR=44555666000199\nINSCRICAOESTADUALTOMADOR=9044455566\nINSCRICAOMUNICIPALPRESTADOR=778899\n"
        "RAZAOSOCIALPRESTADOR=@EMPRESA@\nCODIGOTRIBUTACAOMUNICIPIO=0107\nINSCRICAOMUNICIPALTOMADOR=112233\nVALORPIS=2,63\nVALORCOFINS=12,12\n"
        "VALORCSLL=4,04\nVALORIR=6,07\nVALORINSS=0\nQUANTIDADESERVICOS=14\nDISCRIMINACAOSERVICO=DESOSSA\nVALORUNITARIOSERVICO=35,5\n"
        "ALIQUOTAISS=2,5\nISSRETIDO=2\nIDINTEGRACAO=984001\n"
        "DADOSIMPRESSAO=NumeroFatura=4001-1|ValorTotalLiquido=250,5|DataVencimentoFatura=15/01/2027|PrestacaoServ=xxxxx|ValorExtenso=@EXTENSO1@"
        "|EndCobranca=RUA DAS CARNES|Observacao=Abate sob inspecao\n"
        "EmailDestinatario=compras@acougue.com.br\nAssunto=NOTA FISCAL DE SERVICO ELETRONICA : 984001\n"
        "Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica \nSALVARRPS";
    const std::string tolvera3 =
        "INCLUIRRPS\nNUMERORT=984001\nCODIGOSERIERT=1\nDATAEMISSAORT=15/12/2026\nNUMERONFD=0\nCODSERIEDOCUMENTO=1\nCODNATUREZAOPERACAO=5933\n"
        "CODIGOCIDADE=4104808\nINSCRICAOMUNICIPALEMISSOR=778899\nDATAEMISSAO=15/12/2026\nRAZAOTOMADOR=ACOUGUE DO ENVIO LTDA\n"
        "NOMEFANTASIATOMADOR=ACOUGUE DO ENVIO LTDA\nENDERECOTOMADOR=RUA DAS CARNES\nNUMEROENDERECOTOMADOR=200\nCIDADETOMADOR=CURITIBA\n"
        "ESTADOTOMADOR=PR\nPAISTOMADOR=BRASIL\nFONETOMADOR=4132221111\nFAXTOMADOR=4132221111\nCEPTOMADOR=80010000\nBAIRROTOMADOR=CENTRO\n"
        "EMAILTOMADOR=fin@campos.com.br\nTPPESSOA=J\nCPFCNPJTOMADOR=44555666000199\nINSCRICAOESTADUALTOMADOR=9044455566\n"
        "INSCRICAOMUNICIPALTOMADOR=112233\nOBSERVACAO=Abate sob inspecao\nPIS=2,63\nCOFINS=12,12\nCSLL=4,04\nIRRF=6,07\nINSS=0\n"
        "TOTALDEDUCOESCONSTRUCAO=0\nTRIBUTADONOMUNICIPIO=True\n"
        "DADOSIMPRESSAO=NumeroFatura=4001-3|ValorTotalLiquido=450,5|DataVencimentoFatura=Parcelado|PrestacaoServ=xxxxx|ValorExtenso=@EXTENSO3@"
        "|EndCobranca=RUA DAS CARNES\nIDINTEGRACAO=984001\nSALVARRPS\n"
        "INCLUIRFATURA\nNumFatura=4001-1\nVencimentoFatura=15/01/2027\nValorFatura=250,5\nSALVARFATURA\n"
        "INCLUIRFATURA\nNumFatura=4001-2\nVencimentoFatura=15/02/2027\nValorFatura=100\nSALVARFATURA\n"
        "INCLUIRFATURA\nNumFatura=4001-3\nVencimentoFatura=15/03/2027\nValorFatura=100\nSALVARFATURA\n"
        "INCLUIRSERVICO\nQUANTIDADE=10\nDESCRICAO=ABATE DE BOVINOS\nCODATIVIDADE=0107\nVALORUNITARIO=35,5\nALIQUOTA=2,5\nSALVARSERVICO\n"
        "INCLUIRSERVICO\nQUANTIDADE=4\nDESCRICAO=DESOSSA\nCODATIVIDADE=0107\nVALORUNITARIO=12,25\nALIQUOTA=2,5\nSALVARSERVICO\n"
        "EmailDestinatario=compras@acougue.com.br\nAssunto=NOTA FISCAL DE SERVICO ELETRONICA : 984001\n"
        "Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica ";
    const std::string soMarcadores =
        "INCLUIRRPS\nEmailDestinatario=compras@acougue.com.br\nAssunto=NOTA FISCAL DE SERVICO ELETRONICA : 984001\n"
        "Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica \nSALVARRPS";
    struct Caso {
        const char* cidade;
        int titulos;
        std::string esperado;
    };
    const Caso casos[] = {{"CAMPOS", 1, geral1}, {"TOLVERA", 3, tolvera3}, {"Tolvera", 0, soMarcadores}};
    const std::string empresa = db().scalar("SELECT razao_social FROM velmo_fis.empresa WHERE codigo_empresa = 2").toString().toStdString();
    const auto extenso = [&](const char* v) {
        return db().scalar(QStringLiteral("SELECT trim(velmo.extenso(%1))").arg(QString::fromLatin1(v))).toString().toStdString();
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cidade);
        adminSql("DELETE FROM velmo_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = 984001;"
                 "DELETE FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 984001 AND 984003;" + nfseteste::titulos(c.titulos));
        cidade(c.cidade);
        TF_eDoc& p = painel();
        edoc::TNFe nota;
        nota.id_nota = 984001;
        edoc::TNFSeServidor(p).gerarNFSe(nota);
        std::string esperado = c.esperado;
        for (const auto& [marca, valor] : {std::pair<std::string, std::string>{"@EMPRESA@", empresa}, {"@EXTENSO1@", extenso("250.50")},
                                           {"@EXTENSO3@", extenso("450.50")}})
            if (const size_t i = esperado.find(marca); i != std::string::npos) esperado.replace(i, marca.size(), valor);
        EXPECT_EQ(nota.NFe.join(u'\n').toStdString(), esperado);
        EXPECT_EQ(campo(984001, "arquivo_tx2").toStdString(), nota.NFe.join(QStringLiteral("\r\n")).toStdString());
        referencia.reset();
        if (F_eDoc.Assigned()) F_eDoc->Free();
    }
}

// Three notes go as one batch: each is put in processing before the POST; each answer line opens
// the key dialog preset with its own RPS and is stored: authorised with its protocol, or
// registered, which is discarded at the server and typed again.
TEST_F(NFSeEnvioTeste, SendPostsOneBatchAndStoresEachLine) {
    servidor->situacaoNFSe("984002", "REGISTRADA");
    TF_eDoc& p = painel();
    std::vector<std::string> vistos;
    for (int k = 0; k < 3; ++k)
        script.steps.push_back({QStringLiteral("ShowModal"), QStringLiteral("F_eDocSetaChaveNFSe"), {}, [&vistos](Form& f) {
                                    vistos.push_back(static_cast<edoc::TF_eDocSetaChaveNFSe&>(f).edNFSe->Text().toStdString());
                                    static_cast<edoc::TF_eDocSetaChaveNFSe&>(f).B_Cancela->Click();
                                }, {}});
    servidor->limpa();
    edoc::TNFSeServidor(p).enviarLoteNFSe(seleciona(p, {984001, 984002, 984003}));

    int envios = 0;
    for (const auto& r : servidor->pedidos()) envios += r.caminho == "/VoruzizEROVad/nfse/envia";
    EXPECT_EQ(envios, 1);
    EXPECT_EQ(vistos, (std::vector<std::string>{"984001", "984002", "984003"}));
    EXPECT_EQ(campo(984001, "situacao"), QStringLiteral("A"));
    EXPECT_EQ(campo(984001, "numero_protocolo"), QStringLiteral("NFSE5001"));
    EXPECT_EQ(campo(984002, "situacao"), QStringLiteral("D"));
    EXPECT_EQ(campo(984003, "situacao"), QStringLiteral("A"));
    // The registered RPS was discarded at the server; the others stay there.
    EXPECT_EQ(idsRecebidos(), (std::vector<std::string>{"984001", "984003"}));
    // The batch header before the RPS of the general layout.
    const std::string lote = servidor->pedidos().empty() ? std::string() : [&] {
        for (const auto& r : servidor->pedidos())
            if (r.caminho == "/VoruzizEROVad/nfse/envia") return r.parametro("arquivo");
        return std::string();
    }();
    EXPECT_EQ(lote.rfind("formato=tx2\r\npadrao=TecnoNFSe\r\nnomecidade=CAMPOS\r\nINCLUIRRPS\r\n", 0), 0u) << lote;
}

// An answer whose first line has no delimiter ends its handling: nothing is stored, all stay "P".
// The city with a layout of its own gets no standard line in the batch's header.
TEST_F(NFSeEnvioTeste, UnreadableAnswerLeavesTheNotesInProcessing) {
    std::string lote;
    servidor->caminho("POST", "/VoruzizEROVad/nfse/envia", [&lote](const FakeServidorEdoc::Pedido& p) {
        lote = p.parametro("arquivo");
        return FakeServidorEdoc::Resposta{200, "Lote em processamento\r\n5001|984001|RECEBIDA\r\n"};
    });
    cidade("TOLVERA");
    TF_eDoc& p = painel();
    edoc::TNFSeServidor(p).enviarLoteNFSe(seleciona(p, {984001, 984002, 984003}));
    EXPECT_TRUE(script.Done());
    for (long long id : {984001, 984002, 984003}) EXPECT_EQ(campo(id, "situacao"), QStringLiteral("P")) << id;
    EXPECT_EQ(lote.rfind("formato=tx2\r\nnomecidade=TOLVERA\r\nINCLUIRRPS\r\nNUMERORT=984001\r\n", 0), 0u) << lote;
}

// The opening shows only the NFS-e tab with its list of the key's notes (a note with two titles
// once), ticked while in typing or processing, and the operations panel of a company that uses
// NF-e, else the print panel; an empty key only warns.
TEST_F(NFSeEnvioTeste, OpeningListsTheNotesAndAnEmptyKeyWarns) {
    adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 984003;" + nfseteste::titulos(2));
    edoc::RegistraNFSe();
    for (int utiliza : {1, 0}) {
        SCOPED_TRACE(utiliza);
        adminSql("UPDATE velmo_ven.parametros SET utiliza_nfe = " + std::to_string(utiliza) + " WHERE codigo_empresa = 2");
        velmo::LimpaClausulaIn(21);
        velmo::InsereClausulaInNumeros(21, {984001, 984002, 984003});
        referencia = edoc::CreateEDocInterface(2);
        bool visto = false;
        script.ExpectModal("F_eDoc", [&](Form& tela) {
            visto = true;
            auto& t = static_cast<TF_eDoc&>(tela);
            for (TabSheet* a : {t.TabSheetRomaneio, t.TabSheetNFe, t.TabSheetCTe, t.TabSheetViagem, t.TabSheetMDFe, t.TabSheetOrdemCompra})
                EXPECT_FALSE(a->TabVisible());
            EXPECT_TRUE(t.PaginaVisivel(t.TabSheetNFSe));
            EXPECT_EQ(t.comboModo->Items(), QStringList{QStringLiteral("Normal")});
            EXPECT_EQ(t.Panel1->isVisible(), utiliza == 1);
            EXPECT_EQ(t.Pnl_Impressao->isVisible(), utiliza != 1);
            EXPECT_EQ(t.BtnCancelaFormulario->isEnabled(), utiliza == 1);
            Grid& g = edoc::gradeNFSe(t);
            ASSERT_EQ(g.ViewRowCount(), 3);
            QStringList linhas;
            for (int r = 0; r < 3; ++r) linhas << g.ViewText(r, QStringLiteral("SEL")) + u' ' + g.ViewText(r, QStringLiteral("NUMERO_DOCUMENTO"));
            EXPECT_EQ(linhas, (QStringList{QStringLiteral("1 984001"), QStringLiteral("1 984002"), QStringLiteral("0 984003")}));
            tela.Close();
        });
        referencia->gerenciarNFSe(21);
        EXPECT_TRUE(visto);
        referencia.reset();
        if (F_eDoc.Assigned()) F_eDoc->Free();
    }

    referencia = edoc::CreateEDocInterface(2);
    velmo::LimpaClausulaIn(21);
    script.Expect("MessageDlg", QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), int(mrOk));
    referencia->gerenciarNFSe(21);
    EXPECT_TRUE(script.Done());
}

// "Envia" on the open tab sends the ticked notes through the panel's send hook and ticks them
// again; a note already authorised is not ticked and not sent.
TEST_F(NFSeEnvioTeste, SendButtonSendsTheTickedNotes) {
    adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 984003");
    edoc::RegistraNFSe();
    velmo::LimpaClausulaIn(21);
    velmo::InsereClausulaInNumeros(21, {984001, 984002, 984003});
    referencia = edoc::CreateEDocInterface(2);
    std::vector<std::string> vistos;
    script.ExpectModal("F_eDoc", [&](Form& tela) {
        auto& t = static_cast<TF_eDoc&>(tela);
        for (int k = 0; k < 2; ++k)
            script.steps.push_back({QStringLiteral("ShowModal"), QStringLiteral("F_eDocSetaChaveNFSe"), {}, [&vistos](Form& f) {
                                        vistos.push_back(static_cast<edoc::TF_eDocSetaChaveNFSe&>(f).edNFSe->Text().toStdString());
                                        static_cast<edoc::TF_eDocSetaChaveNFSe&>(f).B_Cancela->Click();
                                    }, {}});
        t.btnEnvia->Click();
        Grid& g = edoc::gradeNFSe(t);
        QStringList linhas;
        for (int r = 0; r < g.ViewRowCount(); ++r)
            linhas << g.ViewText(r, QStringLiteral("SEL")) + u' ' + g.ViewText(r, QStringLiteral("NUMERO_DOCUMENTO"));
        EXPECT_EQ(linhas, (QStringList{QStringLiteral("1 984001"), QStringLiteral("1 984002"), QStringLiteral("0 984003")}));
        tela.Close();
    });
    referencia->gerenciarNFSe(21);
    EXPECT_EQ(vistos, (std::vector<std::string>{"984001", "984002"}));
    for (long long id : {984001, 984002, 984003}) EXPECT_EQ(campo(id, "situacao"), QStringLiteral("A")) << id;
    EXPECT_EQ(idsRecebidos(), (std::vector<std::string>{"984001", "984002"}));
    EXPECT_TRUE(script.Done());
}

// A service note sent from the tab's "Envia": the customer's billing addresses joined by ";", the
// carrier's in copy, its own subject and text and no PDF line, just before its RPS ends in the batch.
TEST_F(NFSeEnvioTeste, TheSentServiceNoteNamesItsRecipientsInTheBatch) {
    adminSql("DELETE FROM velmo_ven.entidade_email WHERE id_entidade IN (984001, 984002);"
             "INSERT INTO velmo_ven.entidade_email (id_entidade_email, id_entidade, email, tipo_mail) VALUES "
             "(984001, 984001, 'a@acougue.com.br', 'FA'), (984002, 984001, 'b@acougue.com.br', 'FA'), (984003, 984002, 'c@transp.com.br', 'FA'), "
             "(984004, 984001, 'x@acougue.com.br', 'CO')");
    edoc::RegistraNFSe();
    velmo::LimpaClausulaIn(21);
    velmo::InsereClausulaInNumeros(21, {984001});
    referencia = edoc::CreateEDocInterface(2);
    servidor->limpa();
    script.ExpectModal("F_eDoc", [&](Form& tela) {
        auto& t = static_cast<TF_eDoc&>(tela);
        script.steps.push_back({QStringLiteral("ShowModal"), QStringLiteral("F_eDocSetaChaveNFSe"), {}, [](Form& f) {
                                    static_cast<edoc::TF_eDocSetaChaveNFSe&>(f).B_Cancela->Click();
                                }, {}});
        t.btnEnvia->Click();
        tela.Close();
    });
    referencia->gerenciarNFSe(21);
    EXPECT_TRUE(script.Done());
    std::string lote;
    for (const auto& r : servidor->pedidos())
        if (r.caminho == "/VoruzizEROVad/nfse/envia") lote = r.parametro("arquivo");
    const QStringList linhas = QString::fromStdString(lote).split(QStringLiteral("\r\n"));
    const qsizetype fim = linhas.indexOf(QStringLiteral("SALVARRPS"));
    ASSERT_GT(fim, 0) << lote;
    qsizetype de = fim;
    while (de > 0 && (linhas[de - 1].startsWith(QLatin1String("Email")) || linhas[de - 1].startsWith(QLatin1String("Assunto=")) ||
                      linhas[de - 1].startsWith(QLatin1String("Texto=")) || linhas[de - 1].startsWith(QLatin1String("AnexaPDF="))))
        --de;
    EXPECT_EQ(linhas.mid(de, fim - de), (QStringList{QStringLiteral("EmailDestinatario=a@acougue.com.br;b@acougue.com.br"),
                                                     QStringLiteral("EmailCCo=c@transp.com.br"),
                                                     QStringLiteral("Assunto=NOTA FISCAL DE SERVICO ELETRONICA : 984001"),
                                                     QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica ")}));
}

// The printer line by the user's preference: none without a row, with 0, or with 1 on the
// combo's first entry; otherwise the preferred printer.
TEST_F(NFSeEnvioTeste, PrinterLineFollowsThePreference) {
    struct Caso {
        int utiliza;  // -1: no preference row
        int item;
        const char* linha;
    };
    const Caso casos[] = {{-1, 1, ""}, {0, 1, ""}, {1, 0, ""}, {1, 1, "IMPRESSORA=HP Expedicao"}};
    // The clerk of the session, with an entity of its own.
    const std::string usuario = db().scalar("SELECT trim(CURRENT_USER)").toString().toStdString();
    adminSql("DELETE FROM velmo_rh.funcionario WHERE upper(username) = upper('" + usuario + "');"
             "INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, id_entidade) VALUES (984001, '" + usuario +
             "', 'CLERK', 984002)");
    TF_eDoc& p = painel();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.utiliza * 10 + c.item);
        adminSql("DELETE FROM velmo.usuario_preferencias");
        if (c.utiliza >= 0)
            adminSql("INSERT INTO velmo.usuario_preferencias (id_usuario_preferencias, utiliza_impressao_edoc, impressora, id_entidade) "
                     "VALUES (984001, " + std::to_string(c.utiliza) + ", 'HP Expedicao', 984002)");
        p.carregarPreferenciasImpressao();
        // The clerk's pick in the printer list.
        p.preencherImpressoras(QStringLiteral("Impressora Padrão eDoc;HP Expedicao"), QString());
        p.ComboBoxImpressoras->SetItemIndex(c.item);
        edoc::TNFe nota;
        edoc::TNFSeServidor(p).incluirImpressoraNFSe(nota);
        EXPECT_EQ(nota.NFe.join(u'\n').toStdString(), c.linha);
    }
}

// On the open tab "Resolve" resolves the ticked notes in processing through the panel's resolve
// hook (a note the server does not hold goes back to typing) and "Atualiza" shows the tab's
// status without asking the server.
TEST_F(NFSeEnvioTeste, ResolveAndStatusButtonsOnTheTab) {
    adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 984001;"
             "UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal IN (984002, 984003)");
    edoc::RegistraNFSe();
    velmo::LimpaClausulaIn(21);
    velmo::InsereClausulaInNumeros(21, {984001, 984002, 984003});
    referencia = edoc::CreateEDocInterface(2);
    QStringList memo;
    int pedidosStatus = -1;
    QString ambiente;
    script.ExpectModal("F_eDoc", [&](Form& tela) {
        auto& t = static_cast<TF_eDoc&>(tela);
        servidor->limpa();
        t.btnAtualizaStatus->Click();
        pedidosStatus = int(servidor->pedidos().size());
        ambiente = t.lblAmbiente->Caption();
        t.btnResolve->Click();
        for (QTextBlock b = t.RichProgresso->document()->begin(); b.isValid(); b = b.next()) memo << b.text();
        tela.Close();
    });
    referencia->gerenciarNFSe(21);
    EXPECT_EQ(campo(984001, "situacao"), QStringLiteral("D"));
    EXPECT_TRUE(memo.contains(QStringLiteral("  NFSe não localizada, envie-a novamente..."))) << memo.join(u'\n').toStdString();
    EXPECT_EQ(pedidosStatus, 0);
    EXPECT_EQ(ambiente, QStringLiteral("Produção"));
}

// An RPS number and series the server holds already under another note: the answer line is
// replaced by the query of that RPS, no key dialog opens, and the note sent stays in processing.
TEST_F(NFSeEnvioTeste, RpsAlreadyAtTheServerIsQueriedByItsNumber) {
    TF_eDoc& p = painel();
    int dialogos = 0;
    script.steps.push_back({QStringLiteral("ShowModal"), QStringLiteral("F_eDocSetaChaveNFSe"), {}, [&dialogos](Form& f) {
                                ++dialogos;
                                static_cast<edoc::TF_eDocSetaChaveNFSe&>(f).B_Cancela->Click();
                            }, {}});
    edoc::TNFSeServidor(p).enviarLoteNFSe(seleciona(p, {984001}));
    ASSERT_EQ(campo(984001, "situacao"), QStringLiteral("A"));
    adminSql("UPDATE velmo_nfe.nota_fiscal SET numero_documento = 984001 WHERE id_nota_fiscal = 984002");
    servidor->limpa();
    p.RichProgresso->clear();
    edoc::TNFSeServidor(p).enviarLoteNFSe(seleciona(p, {984002}));
    EXPECT_EQ(dialogos, 1);
    EXPECT_EQ(campo(984002, "situacao"), QStringLiteral("P"));
    EXPECT_EQ(campo(984001, "situacao"), QStringLiteral("A"));
    bool porRps = false;
    for (const auto& r : servidor->pedidos()) porRps = porRps || r.alvo.find("+and+nrps=984001+and+serie=1") != std::string::npos;
    EXPECT_TRUE(porRps);
    EXPECT_TRUE(script.Done());
}
