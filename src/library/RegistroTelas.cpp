// The screens, panels and services the library registers before the host's first screen: the
// only unit that sees every module. A benchmark that starts the library calls it as the exports do.
#include "library/RegistroTelas.h"

#include "integrations/U_CieloCheckout.h"
#include "integrations/U_HistoricoTransacaoPagamento.h"
#include "integrations/U_IntegracaoMonitoramento.h"
#include "integrations/U_IntegracaoMonitoramentoViagens.h"
#include "integrations/U_MonitoramentoApisul.h"
#include "integrations/U_IntegracaoSafeTrace.h"
#include "integrations/U_MonitoramentoPathFind.h"
#include "integrations/U_MonitoramentoRavex.h"
#include "integrations/U_MonitoramentoTrafegus.h"
#include "integrations/Webhooks_API_Reclassificacao.h"
#include "billing/U_DistribuicaoMarchant.h"
#include "billing/U_DistribuicaoMarchantPeso.h"
#include "billing/U_Faturamento.h"
#include "billing/U_Faturamento_ComponenteNFe.h"
#include "billing/U_Gera_Nota_Saida.h"
#include "edoc/U_eDoc_ImpressaoLayout.h"
#include "edoc/U_ImprimeDocumento.h"
#include "edoc/U_Inutilizacao_eDoc.h"
#include "edoc/U_eDocServidor_Cancelamento.h"
#include "edoc/U_eDocSetaChaveNFSe.h"
#include "edoc/U_eDoc_MDFe.h"
#include "edoc/U_eDoc_Nativo_MDFe.h"
#include "edoc/U_eDoc_NFSe.h"
#include "edoc/U_eDocServidor_MDFe.h"
#include "edoc/U_eDoc_MDFe_Preview.h"
#include "edoc/U_eDocServidor_Acoes.h"
#include "edoc/U_eDocContingenciaEPEC.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Cancelamento.h"
#include "edoc/U_eDoc_Nativo_Comprovante.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "edoc/acoes/U_eDoc_Nativo_PassosEnvio.h"
#include "edoc/U_eDoc_Nativo_Impressao.h"
#include "edoc/U_eDoc_Nativo_Exportacao.h"
#include "invoicing/U_Inutilizacao_CTe.h"
#include "edoc/acoes/U_eDoc_Nativo_Documentos.h"
#include "frame/U_Banco.h"
#include "freight/U_Fretes_CTRC.h"
#include "freight/U_ManifestoCarga.h"
#include "freight/U_GerarFrete.h"
#include "freight/U_MultiCTe.h"
#include "frame/U_Biblioteca.h"
#include "loads/U_Faturamento_Detalhe_Romaneio.h"
#include "invoicing/U_Faturamento_Nota_Saida.h"
#include "invoicing/U_DevolucaoDigitacaoPedido.h"
#include "invoicing/U_AprovacaoTituloPagarDetalhe.h"
#include "invoicing/U_MotivoDevolucao.h"
#include "invoicing/U_eDocImpressaoFormulario.h"
#include "invoicing/U_eDocNFeCancelamento.h"
#include "invoicing/U_Nota_Faturada.h"
#include "invoicing/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "invoicing/U_eDocObservacao.h"
#include "orders/U_LiberacaoPrecoProduto.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "purchase/U_Dados_XML_Novo.h"
#include "purchase/U_HistoricoManifesto.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/docref/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"
#include "purchase/item/U_NotaEntradaDetalheItemAdicao_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Processos.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"
#include "purchase/taxrules/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "orders/U_Solicita_Alteracao_Limite_Credito.h"
#include "orders/consulta/U_DigitacaoPedidoCancelamento.h"
#include "orders/digitacao/U_DigitacaoPedido.h"
#include "orders/relatorios/U_DigitacaoPedidoConsultaSaldo.h"
#include "receivables/U_Instrucao_Titulo.h"
#include "receivables/U_Recebimento_Titulo_Banco.h"
#include "receivables/U_Recebimento_Titulo_Cheque.h"
#include "receivables/U_Recebimento_Titulo_Conversao.h"
#include "receivables/U_Rel_DivergenciaHomologacao.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "slips/U_EdocImpressaoBoleto.h"
#include "soap/ApisulLogProd/ApisulLogProd.h"
#include "soap/WSCargas/WSCargas.h"
#include "soap/WS_MDE/WS_MDE.h"

namespace velmo {

// The frame opens the billing screen through the factory of the billing module, which this unit
// hands over.
void RegistraTelasDaBiblioteca() {
    // DBSync runs this whole function, and executa_faturamento, velmo_abre_tela and
    // velmo_gerencia_nfse run it again before their own work, so a call added here has to tolerate
    // being repeated. The two print entry points in Exports.cpp that take note keys do not run it
    // and rely on an earlier call. What is passed here is the address of the factory, not a
    // screen.
    velmo::RegistraFaturamento(&billing::CriaFaturamento);
    // A new screen needs its registration call in this list as well as its include above.
    // velmo_abre_tela looks screens up by registered name and answers 3, not 0, for a name it does
    // not find.
    billing::RegistraDistribuicaoMarchant();
    billing::RegistraDistribuicaoMarchantPeso();
    billing::RegistraGeraNotaSaida();
    loads::RegistraDetalheRomaneio();
    invoicing::RegistraNotaFaturada();
    // The orders module has no single entry point: its registrations are spread over this
    // function, with the consultation, the reports and the price release further down.
    orders::RegistraDigitacaoPedido();
    orders::RegistraSolicitaLimiteCredito();
    invoicing::RegistraFaturamentoNotaSaida();
    invoicing::RegistraMotivoDevolucao();
    invoicing::RegistraDevolucaoDigitacaoPedido();
    invoicing::RegistraAprovacaoTituloPagarDetalhe();
    receivables::RegistraTituloReceberNovo();
    receivables::RegistraInstrucaoRecebimento();
    receivables::RegistraRecebimentoTituloBanco();
    receivables::RegistraRecebimentoTituloCheque();
    receivables::RegistraRecebimentoTituloConversao();
    receivables::RegistraRelDivergenciaHomologacao();
    receivables::RegistraBoletoTitulo();
    slips::RegistraImpressaoBoleto();
    // This one belongs to the frame itself, not to a business module, and is registered in the
    // same pass.
    velmo::RegistraBanco();
    integrations::RegistraCieloCheckout();
    integrations::RegistraHistoricoTransacaoPagamento();
    integrations::RegistraIntegracaoMonitoramentoViagens();
    integrations::RegistraMonitoramentoPathFind();
    integrations::RegistraMonitoramentoRavex();
    integrations::RegistraMonitoramentoTrafegus();
    integrations::RegistraMonitoramentoApisul();
    integrations::RegistraReclassificacao();
    orders::RegistraConsultaPedido();
    orders::RegistraRelatoriosPedido();
    invoicing::RegistraCertificadoInspecao();
    // Makes "TF_eDocObservacao" known by name. That screen is opened with an
    // edoc::AberturaObservacao, which carries the state, kind, connection, observation row and
    // panel it needs.
    invoicing::RegistraEDocObservacao();
    orders::RegistraLiberacaoPreco();
    // From here on come the parts of the e-document panels. Each part has a registration of its
    // own, so leaving one out would drop that part alone and the build would still succeed.
    edoc::RegistraEDocNativo();
    edoc::RegistraEnvioNFeNativo();
    edoc::RegistraIntegracoesPainelNativo();
    // This call and RegistraIntegracaoMonitoramentoPainel below belong to the integrations module
    // but sit among the e-document ones, apart from that module's other registrations above. Look
    // in both places when changing an integration.
    integrations::RegistraSafeTracePainel();
    edoc::RegistraPassosEnvioNFe();
    edoc::RegistraCancelamentoNativo();
    edoc::RegistraCancelamentoServidor();
    integrations::RegistraIntegracaoMonitoramentoPainel();
    edoc::RegistraImpressaoNativo();
    edoc::RegistraExportacaoNativo();
    edoc::RegistraDocumentosNativo();
    edoc::RegistraComprovantesNativo();
    edoc::RegistraInutilizacaoEDoc();
    invoicing::RegistraInutilizacaoCTe();
    edoc::RegistraSetaChaveNFSe();
    edoc::RegistraContingenciaEPEC();
    edoc::RegistraImprimeDocumento();
    // MDF-e is registered in four separate calls: this one, the native one, the server one and the
    // preview. They are not adjacent, because the NFS-e registration stands between them.
    edoc::RegistraMDFe();
    edoc::RegistraMDFeNativo();
    // velmo_gerencia_nfse opens the NFS-e tab for a program that may use no other screen of the
    // library; it runs this function first, so the registration is in place by then.
    edoc::RegistraNFSe();
    edoc::RegistraMDFeServidor();
    edoc::RegistraPreviewMDFe();
    edoc::RegistraConferenciaNFSe();
    invoicing::RegistraCancelamentoEDoc();
    invoicing::RegistraImpressaoFormularioEDoc();
    freight::RegistraFretesCTRC();
    freight::RegistraManifestoCarga();
    freight::RegistraGerarFrete();
    freight::RegistraMultiCTe();
    payables::RegistraTituloPagar();
    payables::RegistraDialogosOcorrencia();
    // The item screens of the incoming note live in the nested namespace purchase::item and are
    // registered one by one, next to the tax rules, the note's detail and the note list.
    purchase::item::RegistraItemNotaEntrada();
    purchase::item::RegistraAdicaoItemNotaEntrada();
    purchase::item::RegistraProcessosItemNotaEntrada();
    purchase::item::RegistraObjetoCustoItemNotaEntrada();
    purchase::item::RegistraDespesaViagemItem();
    purchase::taxrules::RegistraRegrasImposto();
    purchase::RegistraNotaEntradaDetalhe();
    purchase::RegistraNotaEntradaLista();
    purchase::docref::RegistraDocumentoReferenciadoNota();
    // The three versions of this screen are registered side by side. Nothing is chosen here: which
    // one opens is decided by whoever asks for it.
    purchase::RegistraNotaEntradaDeParaV1();
    purchase::RegistraNotaEntradaDeParaV2();
    purchase::RegistraNotaEntradaDeParaV3();
    purchase::RegistraDadosXmlNovo();
    purchase::RegistraHistoricoManifesto();
    // The cargo service's classes and interface, before the freight integration's first call.
    soap::wscargas::RegistraICargas();
    // The remaining two SOAP interfaces are registered in the same pass for the same reason as the
    // one above: the host's next call after DBSync may already open a screen, so nothing can be
    // left for later.
    soap::apisullogprod::RegistraISMP();
    soap::ws_mde::RegistraIKorvid();
}

}  // namespace velmo
