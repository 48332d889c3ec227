// The print actions of the invoiced-notes screen: the invoices of the ticked notes (value check,
// first form number, NF-e hand-off, the document without fiscal validity, the configured
// routine), their duplicates and the load's delivery order.
#include <QPointer>

#include "billing/U_Faturamento.h"
#include "billing/U_Faturamento_SQL.h"
#include "frame/U_Impressao.h"
#include "frame/U_Preview.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_NFe.h"
#include "invoicing/U_NFe_Arquivo.h"
#include "invoicing/U_Nota_Faturada.h"
#include "invoicing/U_Nota_Faturada_Duplicata_SQL.h"
#include "invoicing/U_Nota_Faturada_Impressao_SQL.h"
#include "invoicing/U_Numero_Nota.h"
#include "invoicing/U_Nota_Faturada_Volumes.h"
#include "invoicing/U_Receituarios.h"
#include "slips/U_Nota_Faturada_Detalhe_Impressao.h"
#include "frame/Rotinas.h"
#include "frame/U_PesquisaGlobal.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"

namespace invoicing {

using namespace platform::ui;
using platform::db::Query;
using platform::db::Sql;

namespace {

bool ramoFrig(const QString& ramo) { return velmo::RamoFrigOuSoap(ramo); }

bool canceladaOuDenegada(const QString& descricao) {
    return descricao == QLatin1String("Cancelada") || descricao == QLatin1String("Denegada");
}

// The selection is refused unless the current row is one of the ticked ones.
std::vector<int> selecaoComAtual(DBGrid& grade, platform::db::DataSet& lista, const QString& mensagem) {
    std::vector<int> sel = grade.SelectedRecords();
    const int atual = lista.RecNo() - 1;
    if (sel.empty() || std::find(sel.begin(), sel.end(), atual) == sel.end()) {
        MessageDlg(mensagem, MsgDlgType::mtInformation, mbOK);
        grade.setFocus();
        rtl::Abort();
    }
    return sel;
}

QVariant empresaDoFaturamento() {
    auto* fat = billing::F_Faturamento.get();
    if (fat && fat->Q_Empresa->Active() && !fat->Q_Empresa->IsEmpty())
        return fat->Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    return velmo::RetornaEmpresa();
}

}  // namespace

void TF_Nota_Faturada::b_imprime_notaClick(QObject*) {
    auto& lista = *Q_Nota_Fiscal;
    const std::vector<int> sel =
        selecaoComAtual(*DBGrid1, lista, QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"));
    const bool producao = utiliza_nfe == 1 && tipo_ambiente == 1;
    const bool homologacao = utiliza_nfe == 1 && tipo_ambiente == 2;

    // The emitter's list holds 200 notes: a larger selection is refused before anything is written.
    int paraNFe = 0;
    for (int rec : sel) {
        if (canceladaOuDenegada(DBGrid1->Value(rec, QStringLiteral("DESCRICAO_SITUACAO")).toString())) continue;
        if (homologacao || (producao && DBGrid1->Value(rec, QStringLiteral("GERA_DOC_SEM_VALIDADE_FISCAL")).toInt() == 0))
            ++paraNFe;
    }
    if (paraNFe > nfe::kMaxNotas) {
        MessageDlg(nfe::MensagemQuantidade(paraNFe), MsgDlgType::mtWarning, mbOK);
        rtl::Abort();
    }

    clausula_in.clear();
    velmo::LimpaClausulaIn(0);
    TNronf nronf{};
    int count = 0;
    bool mostraDocumento = false;
    {
        platform::db::ControlsOff off{lista, platform::db::ControlsOff::KeepRecord};
        for (int rec : sel) {
            lista.SetRecNo(rec + 1);
            const auto campo = [&lista](const char* nome) -> platform::db::Field& {
                return lista.FieldByName(QString::fromLatin1(nome));
            };
            if (canceladaOuDenegada(campo("DESCRICAO_SITUACAO").AsString())) continue;
            const qint64 chave = campo("SEQUENCIAL_NOTA_SAIDA").AsInteger();
            const bool frig = ramoFrig(velmo::RetornaRamoAtividade(campo("CODIGO_EMPRESA").AsInteger()));
            if (!frig) {
                if (!clausula_in.isEmpty()) clausula_in += QLatin1Char(',');
                clausula_in += QString::number(chave);
            } else {
                velmo::InsereClausulaIn(0, QVariant::fromValue(chave));
            }
            const int semValidade = int(campo("GERA_DOC_SEM_VALIDADE_FISCAL").AsInteger());
            if (homologacao || (producao && semValidade == 0)) nronf[size_t(count++)] = chave;
            if (producao && semValidade == 1) mostraDocumento = true;
            if (frig && campo("CODIGO_PAIS").AsString() == QLatin1String("55") &&
                campo("OPERACAO_PEDIDO").AsString() != QLatin1String("B") && campo("EXISTE_TITULO").AsInteger() != 0)
                ConfereValorTitulos(campo("SEQUENCIAL_PEDIDO").Value());
        }
    }

    QPointer<TF_Numero_Nota> dialogo(Form::Create<TF_Numero_Nota>(this));
    rtl::ScopeExit libera{[&dialogo] {
        if (dialogo) dialogo->Free();
    }};
    const bool frigAtual = ramoFrig(velmo::RetornaRamoAtividade(lista.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger()));
    const QVariant empresa = empresaDoFaturamento();
    const QString serie = lista.FieldByName(QStringLiteral("SERIE_CATEGORIA")).AsString();
    const QString especie = lista.FieldByName(QStringLiteral("ESPECIE_CATEGORIA")).AsString();
    if (controla_formulario > 0) {
        QVariant proposta;
        if (utiliza_nfe != 0 && !homologacao) {
            proposta = Sql(QString::fromUtf8(Proposta_NFe_SQL)).Bind("codigo_empresa", empresa).Value();
        } else if (frigAtual) {
            proposta = Sql(QString::fromUtf8(Proposta_Nota_Serie_SQL))
                           .Bind("codigo_empresa", empresa)
                           .Bind("serie", serie)
                           .Bind("especie", especie)
                           .Value();
        } else {
            proposta = Sql(QString::fromUtf8(Proposta_Formulario_SQL)).Bind("empresa", empresa).Value();
        }
        v_numero_aux = proposta.toLongLong();
        dialogo->ShowModal();
        std::int64_t numero = 0;
        if (!rtl::TryStrToInt(v_aux.trimmed(), numero)) {
            MessageDlg(QStringLiteral("Número Inválido!"), MsgDlgType::mtWarning, mbOK);
            rtl::Abort();
        }
        numero_nota_inicial = numero;
        if (utiliza_nfe == 0 || homologacao) {
            if (v_numero_aux != numero_nota_inicial &&
                MessageDlg(QStringLiteral("A última Nota de Saída impressa foi a ") + QString::number(v_numero_aux) +
                               QStringLiteral("\nConfirma a Impressão da Nota de número: ") +
                               QString::number(numero_nota_inicial) + QStringLiteral("?"),
                           MsgDlgType::mtInformation, mbYes | mbNo) != mrYes)
                rtl::Abort();
            if (frigAtual && Sql(QString::fromUtf8(Nota_Mesmo_Numero_SQL))
                                     .Bind("nota_saida", numero_nota_inicial)
                                     .Bind("codigo_empresa", empresa)
                                     .Bind("serie", serie)
                                     .Bind("especie", especie)
                                     .Value()
                                     .toInt() > 0) {
                MessageDlg(QStringLiteral(" Já existe uma Nota impressa com este mesmo número!"), MsgDlgType::mtError, mbOK);
                rtl::Abort();
            }
        }
    }

    if (controla_formulario == 0 || (controla_formulario > 0 && dialogo->ok)) {
        if (producao || homologacao) {
            F_NFe = Form::Create<TF_NFe>(this);
            QPointer<TF_NFe> nfe(F_NFe.get());
            rtl::ScopeExit liberaNFe{[&nfe] {
                if (nfe) nfe->Free();
            }};
            nfe->Show();
            nfe->gerarNFe(nronf, count, QStringLiteral("F"), controla_formulario > 0 ? numero_nota_inicial : qint64(-1), 1);
            if (mostraDocumento) MostraDocumentoSemValidade();
        }
        if (utiliza_nfe == 0 || homologacao) {
            velmo::ImprimeOuAvisa(QStringLiteral("Não foi possível executar a impressão da(s) nota(s)!"), [] {
                velmo::ExecutaImpressao(velmo::TipoDocumento::NotaSaida,
                                        velmo::RetornaConfig(QStringLiteral("imprime_nota_saida")).toString(),
                                        &F_Nota_Faturada);
            });
        }
    }
    Ativa_Query(romaneio());
}

void TF_Nota_Faturada::ConfereValorTitulos(const QVariant& pedido) {
    for (Query* q : {Q_ConferePedido, Q_ConfereTitulo}) {
        q->Close();
        q->ParamByName(QStringLiteral("sequencial_pedido")).setValue(pedido);
        q->Open();
    }
    const rtl::Decimal valorNota = Q_ConferePedido->FieldByName(QStringLiteral("VALOR_1")).AsDecimal();
    const rtl::Decimal valorTitulos = Q_ConfereTitulo->FieldByName(QStringLiteral("VALOR_1")).AsDecimal();
    if (valorNota == valorTitulos) return;
    QPointer<TF_Faturamento_Mensagem> msg(Form::Create<TF_Faturamento_Mensagem>(this));
    rtl::ScopeExit libera{[&msg] {
        if (msg) msg->Free();
    }};
    const QString mascara = QStringLiteral("###,###,##0.00");
    msg->Label1->SetCaption(QStringLiteral("O Valor do Pedido ") +
                            Q_ConferePedido->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsString() +
                            QStringLiteral(" (R$ ") + rtl::FormatFloat(mascara, valorNota) + QStringLiteral(") não confere "));
    const QString soma = rtl::FormatFloat(mascara, valorTitulos);
    const bool travado =
        Q_Parametros->Active() && Q_Parametros->FieldByName(QStringLiteral("TRAVAR_FAT_VALOR_DIVERGENTE")).AsInteger() == 1;
    if (!travado) {
        msg->Label2->SetCaption(QStringLiteral("com o valor do Título (R$ ") + soma + QStringLiteral(")! Deseja continuar?"));
        msg->BitBtn3->setVisible(true);
        msg->BitBtn2->SetCaption(QStringLiteral("&Não"));
        msg->BitBtn2->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    } else {
        msg->Label2->SetCaption(QStringLiteral("com o valor do Título (R$ ") + soma + QStringLiteral(")!"));
        msg->BitBtn3->setVisible(false);
        msg->BitBtn2->SetCaption(QStringLiteral("&Sair"));
        msg->BitBtn2->setStyleSheet(QStringLiteral("color: black; font-weight: bold"));
        msg->BitBtn2->move(msg->BitBtn3->pos());
    }
    msg->ShowModal();
    if (!msg->confirma) rtl::Abort();
}

void TF_Nota_Faturada::MostraDocumentoSemValidade() {
    ppReport_Doc->Dispositivo = QStringLiteral("Screen");
    ppImage2Tag = 0;
    velmo::VisualizaRelatorio(*ppReport_Doc);
    ppReport_DocPrintingComplete();
}

void TF_Nota_Faturada::ppReport_DocBeforePrint() {
    Q_Doc->Close();
    Q_Doc->Open();
    if (!ppImage2 || !ppImage2->visivel || ppImage2Tag != 0) return;
    ppImage2Tag = 1;
    try {
        ppImage2->imagem = velmo::RetornaLogotipo();
    } catch (...) {
    }
}

void TF_Nota_Faturada::ppHeaderBand2BeforePrint() {
    const QVariant nota = Q_Doc->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value();
    for (Query* q : {Q_Tit, Q_Item}) {
        q->Close();
        q->ParamByName(QStringLiteral("sequencial_nota")).setValue(nota);
        q->Open();
    }
}

void TF_Nota_Faturada::ppReport_DocPrintingComplete() { Sql(QString::fromUtf8(Marca_Doc_Impresso_SQL)).Exec(); }

void TF_Nota_Faturada::b_imprime_duplicataClick(QObject*) {
    const std::vector<int> sel = DBGrid1->SelectedRecords();
    if (sel.empty()) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar a(s) duplicata(s) !"), MsgDlgType::mtInformation, mbOK);
        rtl::Abort();
    }
    velmo::LimpaClausulaIn(1);
    clausula_in.clear();
    velmo::LimpaClausulaIn(0);
    {
        platform::db::ControlsOff off{*Q_Nota_Fiscal, platform::db::ControlsOff::KeepRecord};
        for (int rec : sel) {
            Q_Nota_Fiscal->SetRecNo(rec + 1);
            // Cancelled and denied notes have no duplicates to print, as the invoice reprint skips them.
            if (canceladaOuDenegada(Q_Nota_Fiscal->FieldByName(QStringLiteral("DESCRICAO_SITUACAO")).AsString())) continue;
            const qint64 chave = Q_Nota_Fiscal->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger();
            velmo::InsereClausulaIn(1, QVariant::fromValue(chave));
            if (!ramoFrig(velmo::RetornaRamoAtividade(Q_Nota_Fiscal->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger()))) {
                if (!clausula_in.isEmpty()) clausula_in += QLatin1Char(',');
                clausula_in += QString::number(chave);
            } else {
                velmo::InsereClausulaIn(0, QVariant::fromValue(chave));
            }
        }
    }
    velmo::LimpaClausulaIn(2);
    Sql(QString::fromUtf8(Duplicata_TitulosChave2_SQL)).Exec();
    VerificouCondEspeciais = false;
    velmo::ImprimeOuAvisa(QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!"), [] {
        velmo::ExecutaImpressao(velmo::TipoDocumento::Duplicata, velmo::RetornaConfig(QStringLiteral("imprime_duplicata")).toString(),
                                &F_Nota_Faturada);
    });
}

}  // namespace invoicing

namespace invoicing {

namespace {

using platform::print::BandaRelatorio;
using platform::print::ElementoRelatorio;
using platform::print::TipoBanda;

ElementoRelatorio* texto(BandaRelatorio& b, ElementoRelatorio::Tipo tipo, double left, double top, double width,
                         const char* rotulo, const char* campo = nullptr, double fonte = 8) {
    ElementoRelatorio e = ElementoRelatorio::Em(tipo, left, top, width, QString::fromUtf8(rotulo));
    e.height = 14;
    if (campo) e.campo = e.nome = QString::fromLatin1(campo);
    e.tamanhoFonte = fonte;
    return &b.adiciona(e);
}
void rotuloDoc(BandaRelatorio& b, double left, double top, double width, const char* t, bool negrito = false) {
    texto(b, ElementoRelatorio::Rotulo, left, top, width, t)->negrito = negrito;
}
void campoDoc(BandaRelatorio& b, double left, double top, double width, const char* campo, const char* rotulo = "",
              const char* formato = nullptr) {
    ElementoRelatorio* e = texto(b, ElementoRelatorio::Campo, left, top, width, rotulo, campo);
    if (formato) {
        e->formato = QString::fromLatin1(formato);
        e->alinhamento = Qt::AlignRight;
    }
}

}  // namespace

void TF_Nota_Faturada::montaDocumentoSemValidade() {
    const auto consultaDoc = [this](const char* nome, const char* sql) {
        auto* q = new Query(this);
        q->setObjectName(QString::fromLatin1(nome));
        q->SetSql(QString::fromUtf8(sql));
        return q;
    };
    Q_Doc = consultaDoc("Q_Doc", Q_Doc_SQL);
    Q_Tit = consultaDoc("Q_Tit", Q_Tit_SQL);
    Q_Item = consultaDoc("Q_Item", Q_Item_Doc_SQL);
    auto* r = new platform::print::Relatorio(this);
    r->setObjectName(QStringLiteral("ppReport_Doc"));
    ppReport_Doc = r;
    r->TamanhoPapel = QPageSize(QPageSize::A4);
    r->Titulo = QStringLiteral("Documento sem valor fiscal");
    r->DataSet = Q_Doc;
    r->Dispositivo = QStringLiteral("Screen");
    r->BeforePrint = [this](platform::print::Relatorio&) { ppReport_DocBeforePrint(); };

    // One note per group, its page starting with the company, the customer and the carrier.
    BandaRelatorio& cab = r->adicionaBanda(TipoBanda::CabecalhoGrupo, QStringLiteral("ppHeaderBand2"), 250);
    cab.campoGrupo = QStringLiteral("SEQUENCIAL_NOTA_SAIDA");
    cab.novaPaginaAntes = true;
    cab.BeforePrint = [this](BandaRelatorio&) { ppHeaderBand2BeforePrint(); };
    ElementoRelatorio logo = ElementoRelatorio::Em(ElementoRelatorio::Imagem, 0, 0, 110, {}, QStringLiteral("ppImage2"));
    logo.height = 50;
    ppImage2 = &cab.adiciona(logo);
    campoDoc(cab, 120, 0, 420, "NOME_EMPRESA");
    campoDoc(cab, 120, 14, 420, "ENDERECO_EMPRESA");
    campoDoc(cab, 120, 28, 420, "CIDADE_EMPRESA");
    campoDoc(cab, 120, 42, 420, "FONE_EMPRESA");
    campoDoc(cab, 120, 56, 420, "SITE_EMPRESA");
    campoDoc(cab, 560, 0, 158, "NUMERO", "No. ");
    campoDoc(cab, 560, 14, 158, "SERIE", "Série ");
    campoDoc(cab, 560, 28, 158, "DATA_EMISSAO", "Emissão ");
    campoDoc(cab, 560, 42, 158, "DATA_SAIDA", "Saída ");
    campoDoc(cab, 560, 56, 158, "HORA", "Hora ");
    campoDoc(cab, 0, 80, 460, "NOME_CLIENTE", "Destinatário: ");
    campoDoc(cab, 470, 80, 248, "CNPJ_CLIENTE", "CNPJ/CPF: ");
    campoDoc(cab, 0, 94, 460, "ENDERECO_CLIENTE", "Endereço: ");
    campoDoc(cab, 470, 94, 248, "IE_CLIENTE", "Insc.Est.: ");
    campoDoc(cab, 0, 108, 300, "CIDADE_CLIENTE", "Município: ");
    campoDoc(cab, 310, 108, 60, "UF_CLIENTE", "UF: ");
    campoDoc(cab, 380, 108, 150, "CEP_CLIENTE", "CEP: ");
    campoDoc(cab, 540, 108, 178, "FONE_CLIENTE", "Fone: ");
    campoDoc(cab, 0, 128, 400, "NOME_TRANSPORTADORA", "Transportador: ");
    campoDoc(cab, 410, 128, 90, "TIPO_FRETE", "Frete: ");
    campoDoc(cab, 510, 128, 130, "PLACA_VEICULO", "Placa: ");
    campoDoc(cab, 650, 128, 68, "UF_PLACA", "UF: ");
    campoDoc(cab, 0, 142, 120, "QUANTIDADE_VOLUMES", "Volumes: ");
    campoDoc(cab, 130, 142, 150, "ESPECIE_VOLUMES", "Espécie: ");
    campoDoc(cab, 290, 142, 120, "MARCA", "Marca: ");
    campoDoc(cab, 420, 142, 140, "PESO_BRUTO", "Peso Bruto: ", "###,##0.000");
    campoDoc(cab, 570, 142, 148, "PESO_LIQUIDO", "Peso Líquido: ", "###,##0.000");
    campoDoc(cab, 470, 160, 248, "VALOR_TOTAL", "Valor Total da Nota: ", "###,###,##0.00");

    platform::print::SubRelatorio& fatura = cab.adicionaSubRelatorio(QStringLiteral("ppSubReport_Tit"));
    fatura.DataSet = Q_Tit;
    BandaRelatorio& fTit = fatura.adicionaBanda(TipoBanda::CabecalhoColunas, QStringLiteral("ppTitleBand_Tit"), 16);
    rotuloDoc(fTit, 0, 0, 100, "Fatura", true);
    BandaRelatorio& fDet = fatura.adicionaBanda(TipoBanda::Detalhe, QStringLiteral("ppDetailBand_Tit"), 14);
    campoDoc(fDet, 0, 0, 150, "NDUP");
    campoDoc(fDet, 160, 0, 100, "DVENC");
    campoDoc(fDet, 270, 0, 120, "VDUP", "", "###,###,##0.00");

    platform::print::SubRelatorio& itens = cab.adicionaSubRelatorio(QStringLiteral("ppSubReport_Item"));
    itens.DataSet = Q_Item;
    BandaRelatorio& iCab = itens.adicionaBanda(TipoBanda::CabecalhoColunas, QStringLiteral("ppTitleBand_Item"), 30);
    rotuloDoc(iCab, 0, 0, 200, "Dados do Produto", true);
    rotuloDoc(iCab, 0, 16, 70, "Cód. Prod.");
    rotuloDoc(iCab, 75, 16, 280, "Descrição dos Produtos");
    rotuloDoc(iCab, 360, 16, 80, "Peso");
    rotuloDoc(iCab, 445, 16, 50, "Unid.");
    rotuloDoc(iCab, 500, 16, 100, "Valor Unitário");
    rotuloDoc(iCab, 610, 16, 108, "Valor Total");
    BandaRelatorio& iDet = itens.adicionaBanda(TipoBanda::Detalhe, QStringLiteral("ppDetailBand_Item"), 14);
    campoDoc(iDet, 0, 0, 70, "CODIGO_PRODUTO");
    campoDoc(iDet, 75, 0, 280, "DESCRICAO");
    campoDoc(iDet, 360, 0, 80, "PESO", "", "###,##0.000");
    campoDoc(iDet, 445, 0, 50, "UNIDADE");
    campoDoc(iDet, 500, 0, 100, "VALOR_UNITARIO", "", "###,###,##0.0000");
    campoDoc(iDet, 610, 0, 108, "VALOR_TOTAL", "", "###,###,##0.00");
    BandaRelatorio& iSum = itens.adicionaBanda(TipoBanda::Sumario, QStringLiteral("ppSummaryBand_Item"), 16);
    rotuloDoc(iSum, 400, 0, 200, "Valor Total de Produtos", true);
    ElementoRelatorio* total = texto(iSum, ElementoRelatorio::Soma, 610, 0, 108, "", "VALOR_TOTAL");
    total->formato = QStringLiteral("###,###,##0.00");
    total->alinhamento = Qt::AlignRight;
}

void TF_Nota_Faturada::b_ordem_entregaClick(QObject*) {
    const double carga = Q_Nota_Fiscal->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat();
    velmo::LimpaClausulaIn(0);
    Sql consulta(QString::fromUtf8(billing::Q_NotasOrdemEntrega_SQL));
    auto& q = consulta.Bind("ROMANEIO_INICIAL", carga).Bind("ROMANEIO_FINAL", carga).Open();
    for (q.First(); !q.Eof(); q.Next()) velmo::InsereClausulaIn(0, QVariant(q.Fields(0).AsFloat()));
    if (q.IsEmpty()) {
        MessageDlg(QStringLiteral("Não há ordens de entrega a serem impressas !"), MsgDlgType::mtInformation, mbOK);
        rtl::Abort();
    }
    OrdemEntrega->Visualiza();
}

void TF_Nota_Faturada::b_volumesClick(QObject*) {
    if (F_Nota_Faturada_Volumes) F_Nota_Faturada_Volumes->AlteraRegistro(Q_Nota_Fiscal);
}

void TF_Nota_Faturada::b_receituarioClick(QObject*) {
    auto* lista = F_Receituarios.get();
    if (lista) lista->Q_ReceituarioB->Close();
    velmo::LimpaClausulaIn(1);
    const std::vector<int> sel =
        selecaoComAtual(*DBGrid1, *Q_Nota_Fiscal, QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"));
    {
        Sql semCultura(QString::fromUtf8(Produtos_Sem_Cultura_SQL));
        auto& q = semCultura.Bind("sequencial_nota_saida", Q_Nota_Fiscal->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value())
                      .Open();
        QStringList produtos;
        for (q.First(); !q.Eof(); q.Next()) produtos << q.Fields(0).AsString();
        if (!produtos.isEmpty())
            MessageDlg(QStringLiteral("As receitas para os produtos ") + produtos.join(QLatin1Char(',')) +
                           QStringLiteral(" não foram geradas porque não possuem culturas no cadastro de pedidos !"),
                       MsgDlgType::mtInformation, mbOK);
    }
    QVariant agronomo;
    {
        platform::db::ControlsOff off{*Q_Nota_Fiscal, platform::db::ControlsOff::KeepRecord};
        for (int rec : sel) {
            Q_Nota_Fiscal->SetRecNo(rec + 1);
            if (canceladaOuDenegada(Q_Nota_Fiscal->FieldByName(QStringLiteral("DESCRICAO_SITUACAO")).AsString())) continue;
            const QVariant nota = Q_Nota_Fiscal->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value();
            if (Sql(QString::fromUtf8(Nota_Tem_Receituario_SQL)).Bind("sequencial_nota_saida", nota).Value().toInt() > 0) {
                velmo::InsereClausulaIn(1, nota);
                continue;
            }
            // The agronomist chosen serves the rest of the action.
            if (agronomo.isNull()) {
                if (auto* p = velmo::F_PesquisaGlobal.get()) {
                    p->Query->SetSql(QString::fromUtf8(Pesquisa_Agronomo_SQL));
                    p->ResultField = 2;
                    p->WordSearch = true;
                    agronomo = p->Open();
                }
            }
            if (agronomo.isNull()) continue;
            velmo::InsereClausulaIn(1, nota);
            Sql(QString::fromUtf8(Imprime_Receituario_SQL)).Bind("id_agronomo", agronomo).Bind("sequencial_nota_saida", nota).Value();
        }
    }
    if (!lista) return;
    lista->Q_ReceituarioB->Open();
    lista->ShowModal();
}

namespace {

// The lines of a text as the form prints them: each of its lines, one a print line, or cut in
// two of 125 characters when it has more; at most `maximo` of its lines.
QStringList linhasDoTexto(const QString& texto, int maximo) {
    QString t = texto;
    t.remove(QLatin1Char('\r'));
    QStringList saida;
    const QStringList linhas = t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
    for (int i = 0; i < linhas.size() && i < maximo; ++i) {
        const QString l = Rotinas::TiraAcentos(linhas[i]);
        if (l.size() < 126) {
            saida << l;
        } else {
            saida << l.left(125) << l.mid(125, 125);
        }
    }
    return saida;
}

}  // namespace

void TF_Nota_Faturada::Imprime_Receituario() {
    using platform::print::Fonte::comp17;
    Q_Receituario->Close();
    Q_Receituario->Open();
    auto& p = *RDReceituario;
    p.TamanhoQteLinhas = 66;
    p.TamanhoQteColunas = 166;
    p.FonteTamanhoPadrao = platform::print::TamanhoFonte::S12cpp;
    p.Abrir();
    if (!p.Setup()) {
        p.Fechar();
        rtl::Abort();
    }
    const auto campo = [this](const char* nome) -> platform::db::Field& {
        return Q_Receituario->FieldByName(QString::fromLatin1(nome));
    };
    const auto imp = [&p, &campo](int linha, int coluna, const char* nome) { p.Imp(linha, coluna, campo(nome).AsString()); };
    const auto imp17 = [&p, &campo](int linha, int coluna, const char* nome) {
        p.ImpF(linha, coluna, campo(nome).AsString(), comp17);
    };
    try {
        for (Q_Receituario->First(); !Q_Receituario->Eof(); Q_Receituario->Next()) {
            if (Q_Receituario->RecNo() > 1) p.Novapagina();
            p.Imp(5, 49, RetRec(rtl::FormatFloat(QStringLiteral("0"), campo("NUMERO_RECEITA").AsDecimal()), 8));
            p.Imp(5, 70, RetRec(rtl::FormatFloat(QStringLiteral("0"), campo("NUMERO_ART").AsDecimal()), 12));
            imp(8, 5, "RAZAO_SOCIAL_CLIENTE");
            imp(10, 60, "NOTA_SAIDA");
            imp(11, 5, "NOME_PROPRIEDADE");
            imp(14, 5, "DESCRICAO_CULTURA");
            imp(14, 30, "DIAGNOSTICO");
            imp17(18, 5, "NOME_COMERCIAL");
            p.ImpF(18, 30, RetRec(rtl::FormatFloat(QStringLiteral(",0.00####"), campo("AREA").AsDecimal()), 12), comp17);
            imp17(18, 40, "DESCRICAO_UNIDADE_AREA");
            imp(18, 50, "DOSAGEM_APLICACAO");
            p.Imp(18, 78, RetRec(campo("NUMERO_APLICACAO").AsString(), 3));
            imp17(21, 5, "FORMULACAO");
            imp(21, 30, "MODALIDADE_APLICACAO");
            p.Imp(21, 71, rtl::FormatFloat(QStringLiteral(",0.0000"), campo("TOTAL_ADQUIRIR").AsDecimal()));
            imp(21, 90, "MEDIDA_ADQUIRIR");
            imp17(24, 5, "CONCENTRACAO");
            imp(24, 30, "EPOCA_APLICACAO");
            imp(24, 71, "INTERVALO_SEGURANCA");
            int linha = 26;
            for (const QString& l : linhasDoTexto(campo("MANEJO").AsString(), 11)) p.ImpF(linha++, 5, l, comp17);
            linha = 37;
            for (const QString& l : linhasDoTexto(campo("RECOMENDACAO").AsString(), 13)) p.ImpF(linha++, 5, l, comp17);
            imp(52, 26, "NOME_AGRONOMO");
            imp(54, 12, "ENDERECO_AGRONOMO");
            imp(56, 7, "DATA_EMISSAO");
            imp(56, 32, "CPF_AGRONOMO");
            imp(56, 60, "CREA_AGRONOMO");
            imp(56, 82, "VISTO_AGRONOMO");
        }
    } catch (...) {
        if (p.Aberto()) p.Fechar();
        Q_Receituario->Close();
        throw;
    }
    p.Fechar();
    Q_Receituario->Close();
}

void TF_Nota_Faturada::b_imprime_boletoClick(QObject*) {
    using slips::F_Nota_Faturada_Detalhe_Impressao;
    clausula_in.clear();
    F_Nota_Faturada_Detalhe_Impressao = Form::Create<slips::TF_Nota_Faturada_Detalhe_Impressao>(nullptr);
    QPointer<slips::TF_Nota_Faturada_Detalhe_Impressao> tela(F_Nota_Faturada_Detalhe_Impressao.get());
    rtl::ScopeExit libera{[&tela] {
        if (tela) tela->Free();
    }};
    tela->Empresa = Q_Nota_Fiscal->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    tela->AcabouFaixaNN = [](const QVariant& banco, const QVariant& conta) { billing::TF_Faturamento::AcabouFaixaNN(banco, conta); };
    tela->Q_Nota->Close();
    if (CargaMarchantAtual()) tela->Q_Nota->SetSql(tela->Q_NotaMarchant->SqlText());
    const QVariant carga = Q_Nota_Fiscal->ParamByName(QStringLiteral("romaneio")).value();
    tela->Q_Nota->ParamByName(QStringLiteral("romaneio")).setValue(carga);
    tela->Q_Nota->Open();
    tela->Q_Indice->Close();
    tela->Q_Indice->ParamByName(QStringLiteral("sequencial_romaneio")).setValue(carga);
    tela->Q_Indice->ParamByName(QStringLiteral("nota")).setAsString(QStringLiteral("F"));
    tela->Q_Indice->ParamByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(0);
    tela->Q_Indice->Open();
    const bool indice = !tela->Q_Indice->IsEmpty();
    tela->AdrockDateTimeEdit1->setEnabled(indice);
    if (indice) tela->AdrockDateTimeEdit1->SetDate(velmo::RetornaDataServidor().date());
    tela->ShowModal();
}

}  // namespace invoicing
