#pragma once
// The texts of the NF-e send, receipt and resolve of the in-process panel.
namespace edoc {

// The send's own marking: only a note still in typing, so that of two stations sending the same
// note only the first marks it.
inline constexpr char MarcarNFeEnvio_SQL[] =
    "UPDATE velmo_nfe.nota_fiscal SET situacao = 'P', usuario_transmissao = substr(trim(CURRENT_USER), 1, 30) "
    "WHERE id_nota_fiscal = :ID_NOTA AND situacao = 'D'";
inline constexpr char SetarNFeProcessamento_SQL[] =
    "UPDATE velmo_nfe.nota_fiscal SET situacao = 'P', usuario_transmissao = substr(trim(CURRENT_USER), 1, 30) "
    "WHERE id_nota_fiscal = :ID_NOTA";
inline constexpr char SetarNFeAutorizada_SQL[] =
    "UPDATE velmo_nfe.nota_fiscal SET situacao = 'A', "
    "data_autorizacao = CAST(to_timestamp(CAST(:DATA_AUTORIZACAO AS varchar), 'DD/MM/YYYY HH24:MI:SS') AS timestamp(0)), "
    "numero_protocolo = :PROTOCOLO WHERE id_nota_fiscal = :ID_NOTA";
// The same, only for a note that holds its authorised XML (the note with its protocol).
inline constexpr char SetarNFeAutorizadaComXml_SQL[] =
    "UPDATE velmo_nfe.nota_fiscal SET situacao = 'A', "
    "data_autorizacao = CAST(to_timestamp(CAST(:DATA_AUTORIZACAO AS varchar), 'DD/MM/YYYY HH24:MI:SS') AS timestamp(0)), "
    "numero_protocolo = :PROTOCOLO WHERE id_nota_fiscal = :ID_NOTA AND arquivo_nfe LIKE '%<nfeProc %'";
inline constexpr char GravarXmlNFe_SQL[] = "UPDATE velmo_nfe.nota_fiscal SET arquivo_nfe = :XML WHERE id_nota_fiscal = :ID_NOTA";
inline constexpr char GravarReciboNFe_SQL[] =
    "UPDATE velmo_nfe.nota_fiscal SET numero_recibo = :RECIBO WHERE id_nota_fiscal = :ID_NOTA";
inline constexpr char HabilitaReplicacao_SQL[] = "SELECT velmo.pkg_rpl__enable_replication_mode()";
inline constexpr char DesabilitaReplicacao_SQL[] = "SELECT velmo.pkg_rpl__disable_replication_mode()";
inline constexpr char SetarNFeDigitacao_SQL[] = "UPDATE velmo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = :ID_NOTA";
inline constexpr char DenegarNFe_SQL[] = "CALL velmo_nfe.pkg_nota_fiscal__denegar_nfe_facade(CAST(:ID_NOTA AS numeric))";
inline constexpr char ValidaRegraTransportadora_SQL[] =
    "CALL velmo_nfe.pkg_nota_fiscal__validaregratransportadora(CAST(:ID_NOTA AS numeric))";
// The state's text, as the lists show it.
inline constexpr char DescricaoSituacaoNFe_SQL[] = "SELECT substr(velmo_nfe.descricao_situacao(:SITUACAO), 1, 100)";

// The selected notes (key 1) in another state than the one the action takes.
inline constexpr char NotasForaDaSituacao_SQL[] =
    "/*9038*/ SELECT count(*) FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal IN "
    "(SELECT c.numero FROM velmo.clausula_in c WHERE c.chave = 1) AND COALESCE(situacao, ' ') <> :SITUACAO";

// A forwarding-order load whose buyer's note key or closed remittance is missing: its orders that
// need the key (not cancelled or returned) with a remittance row lacking it, or the load not closed.
inline constexpr char ChaveAdquirentePendente_SQL[] =
    "/*9038*/ SELECT count(*) FROM velmo_ven.pedido pe "
    "JOIN velmo_ven.categoria_pedido ca ON ca.sequencial_categoria_pedido = pe.sequencial_categoria_pedido "
    "JOIN velmo_ven.nota_venda_adquirente a ON a.sequencial_romaneio = pe.sequencial_romaneio AND a.sequencial_pedido = pe.sequencial_pedido "
    "JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = pe.sequencial_romaneio "
    "WHERE pe.sequencial_romaneio = :SEQUENCIAL_ROMANEIO AND COALESCE(pe.situacao, ' ') NOT IN ('C', 'R') "
    "AND COALESCE(ca.exigir_chave_adiquirente_roman, 0) = 1 "
    "AND (COALESCE(a.chave_acesso_nota_venda, '') = '' OR r.data_fechamento_remessa IS NULL)";

// The company's trip monitoring through the REST platforms.
inline constexpr char Q_ValidaMonitoramentoInegracao_SQL[] =
    "SELECT utiliza_monitoramento_viagem, layout_integracao FROM velmo_ven.parametros WHERE codigo_empresa = :CODIGO_EMPRESA";

// Every note of one receipt, for the resolve of the whole batch.
inline constexpr char NotasDoRecibo_SQL[] =
    "/*9038*/ SELECT count(1) OVER () AS qtde_nfe, numero_recibo, chave_acesso, id_nota_fiscal, situacao, arquivo_nfe, numero_documento "
    "FROM velmo_nfe.nota_fiscal WHERE numero_recibo = :P_RECIBO";

// The carrier e-mail: every outgoing note of the loads of the notes under key 15 whose carrier
// takes the e-mail, by load, descending.
inline constexpr char Q_Transportadora_SQL[] =
    "/*9038*/ SELECT ns.sequencial_romaneio, t.sequencial_transportadora, t.id_auto_texto, ns.sequencial_pedido, ns.nota_saida, "
    "ns.data_emissao, nf.chave_acesso, ns.peso_bruto, ns.valor_total, r.placa_veiculo, t.razao_social "
    "FROM velmo_mat.nota_saida ns JOIN velmo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal "
    "JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = ns.sequencial_romaneio "
    "JOIN velmo_ven.transportadora t ON t.sequencial_transportadora = ns.sequencial_transportadora "
    "WHERE COALESCE(t.enviar_email_transportadora, 0) = 1 AND ns.sequencial_romaneio IN "
    "(SELECT s.sequencial_romaneio FROM velmo_mat.nota_saida s WHERE s.id_nota_fiscal IN "
    " (SELECT c.numero FROM velmo.clausula_in c WHERE c.chave = 15)) "
    "ORDER BY ns.sequencial_romaneio DESC, ns.nota_saida, ns.sequencial_nota_saida";
inline constexpr char QryAutoTexto_SQL[] =
    "SELECT assunto, mensagem, id_processo_notificacao FROM velmo.auto_texto WHERE id_auto_texto = :ID_AUTO_TEXTO";
// One row per address of the carrier's party, with the company's sender and name.
inline constexpr char Q_DadosEmailTransp_SQL[] =
    "SELECT ee.email AS destino, e.mail_faturamento_saida AS remetente, e.razao_social "
    "FROM velmo_ven.transportadora t JOIN velmo_ven.entidade_email ee ON ee.id_entidade = t.id_entidade "
    "JOIN velmo_fis.empresa e ON e.codigo_empresa = :CODIGO_EMPRESA "
    "WHERE t.sequencial_transportadora = :SEQUENCIAL_TRANSPORTADORA ORDER BY ee.id_entidade_email";
inline constexpr char Q_InserirNotificacao_SQL[] =
    "INSERT INTO velmo.notificacao (id_notificacao, id_processo_notificacao, data, usuario_criacao, tipo, remetente, destinatario, "
    "assunto, mensagem, enviada, tabela, chave, codigo_empresa) VALUES (:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, "
    "CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)), substr(trim(CURRENT_USER), 1, 30), 'E', :REMETENTE, :DESTINATARIO, "
    ":ASSUNTO, :MENSAGEM, 0, 'VELMO_NFE.NOTA_FISCAL', :CHAVE, :CODIGO_EMPRESA)";
inline constexpr char QryInserirAnexoNotificacao_SQL[] =
    "INSERT INTO velmo.notificacao_anexo (id_notificacao_anexo, id_notificacao, arquivo, nome_arquivo) "
    "VALUES (nextval('velmo.sq_notificacao_anexo'), :ID_NOTIFICACAO, :ANEXO, :NOME_ARQUIVO)";
inline constexpr char ProximaNotificacao_SQL[] = "SELECT nextval('velmo.sq_notificacao')";

}  // namespace edoc
