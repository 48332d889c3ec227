#pragma once
// The texts of the steps around an NF-e send: card payments, slips, the expedition e-mail and the
// refresh of a sent note in the lists.
namespace edoc {

// The selected notes (key 1) in :SITUACAO whose order is paid through the card payment link.
inline constexpr char Q_VendasCartao_SQL[] =
    "/*9038*/ SELECT nf.id_nota_fiscal, nf.especie || ' ' || CAST(nf.numero_documento AS varchar) AS documento, ns.sequencial_pedido, "
    "ec.tipo_integracao_api, ns.valor_total "
    "FROM velmo_nfe.nota_fiscal nf JOIN velmo_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal "
    "JOIN velmo_ven.pedido pe ON pe.sequencial_pedido = ns.sequencial_pedido "
    "JOIN velmo_fin.especie_cobranca ec ON ec.id_especie_cobranca = pe.id_especie_cobranca "
    "WHERE nf.id_nota_fiscal IN (SELECT c.numero FROM velmo.clausula_in c WHERE c.chave = 1) AND nf.situacao = :SITUACAO "
    "AND ec.tipo = 'CT' AND ec.tipo_integracao_api = 1 ORDER BY nf.numero_documento, nf.id_nota_fiscal";
inline constexpr char Q_HistoricoTransacaoCartao_SQL[] =
    "SELECT vigencia_autorizacao, valor, status, CASE status WHEN 1 THEN 'Pendente' WHEN 2 THEN 'Pago' WHEN 3 THEN 'Negado' "
    "WHEN 4 THEN 'Expirado' WHEN 5 THEN 'Cancelado' WHEN 6 THEN 'Não Finalizado' WHEN 7 THEN 'Autorizado' ELSE 'Chargeback' END "
    "AS descricao_status FROM velmo_ven.historico_transacao_cartao WHERE sequencial_pedido = :SEQUENCIAL_PEDIDO AND operacao = 'F' "
    "ORDER BY data DESC, id_historico_transacao_cartao DESC";
inline constexpr char RetiraNotaSelecao_SQL[] =
    "DELETE FROM velmo.clausula_in WHERE chave = 1 AND numero = CAST(:ID_NOTA AS numeric)";

// The notes under key 7, newest outgoing note first.
inline constexpr char Q_Documentos_Financeiros_SQL[] =
    "/*9038*/ SELECT ns.codigo_empresa, r.distribuir, "
    "(SELECT count(*) FROM velmo_ven.pedido p2 JOIN velmo_fin.representante rp ON rp.codigo_representante = p2.codigo_representante "
    "   JOIN velmo_fin.cliente c2 ON c2.codigo_cliente = p2.codigo_cliente "
    "   JOIN velmo_fin.tipo_comissao tc ON tc.id_tipo_comissao = rp.id_tipo_comissao "
    "  WHERE p2.sequencial_romaneio = ns.sequencial_romaneio AND rp.id_entidade = c2.id_entidade AND tc.composicao = 'R') AS \"MARCHANT\", "
    "ns.sequencial_romaneio, CASE WHEN COALESCE(ecp.tipo, ect.tipo) = 'CA' THEN 'S' ELSE 'N' END AS duplicata, ns.sequencial_nota_saida, "
    "nfo.origem "
    "FROM velmo_mat.nota_saida ns "
    "LEFT JOIN velmo_nfe.nota_fiscal nfo ON nfo.id_nota_fiscal = ns.id_nota_fiscal "
    "LEFT JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = ns.sequencial_romaneio "
    "LEFT JOIN velmo_ven.pedido p ON p.sequencial_pedido = COALESCE(ns.sq_pedido_remessa_conta_ordem, ns.sequencial_pedido) "
    "LEFT JOIN velmo_fin.especie_cobranca ecp ON ecp.id_especie_cobranca = p.id_especie_cobranca "
    "LEFT JOIN LATERAL (SELECT tr.id_especie_cobranca FROM velmo_fin.relacionamento_titulo_receber rt "
    "   JOIN velmo_fin.titulo_receber tr ON tr.sequencial_titulo_receber = rt.sequencial_titulo_receber "
    "  WHERE rt.sequencial_nota_saida = ns.sequencial_nota_saida ORDER BY tr.sequencial_titulo_receber LIMIT 1) tit ON TRUE "
    "LEFT JOIN velmo_fin.especie_cobranca ect ON ect.id_especie_cobranca = tit.id_especie_cobranca "
    "WHERE ns.id_nota_fiscal IN (SELECT c.numero FROM velmo.clausula_in c WHERE c.chave = 7) "
    "ORDER BY ns.sequencial_nota_saida DESC";
// The titles of the notes under key 7 by collection kind and account (correspondent, the
// title's, the bank's), with the supplier's authorisation code and the account's text.
inline constexpr char ContasBoleto_SQL[] =
    "SELECT tr.id_especie_cobranca, cc.sequencial_conta_corrente, "
    "COALESCE(cc.numero_conta, '') || '-' || COALESCE(cc.digito, '') AS conta, max(COALESCE(tr.supplier_codigo_autorizacao, '')) AS supplier "
    "FROM velmo_mat.nota_saida ns "
    "JOIN velmo_fin.relacionamento_titulo_receber rt ON rt.sequencial_nota_saida = ns.sequencial_nota_saida "
    "JOIN velmo_fin.titulo_receber tr ON tr.sequencial_titulo_receber = rt.sequencial_titulo_receber "
    "LEFT JOIN velmo_fin.banco b ON b.codigo_banco = tr.codigo_banco "
    "LEFT JOIN velmo_fin.conta_corrente cc ON cc.sequencial_conta_corrente = "
    "  COALESCE(tr.seq_conta_correspondente, tr.sequencial_conta_corrente, b.sequencial_conta_corrente) "
    "WHERE ns.id_nota_fiscal IN (SELECT c.numero FROM velmo.clausula_in c WHERE c.chave = 7) "
    "GROUP BY tr.id_especie_cobranca, cc.sequencial_conta_corrente, cc.numero_conta, cc.digito ORDER BY 1, 2";
// What the slip service needs beyond the slip query: the title's registration and whether its
// account's slip is approved.
inline constexpr char ComplementoPlugBoleto_SQL[] =
    "SELECT tr.id_integracao_plugboleto, "
    "CASE WHEN EXISTS (SELECT 1 FROM velmo_fin.homologacao_boleto h WHERE h.sequencial_conta_corrente = "
    "  CAST(:SEQ_CONTA AS numeric) AND h.homologado = 1) THEN 1 ELSE 0 END AS conta_homologada "
    "FROM velmo_fin.titulo_receber tr WHERE tr.sequencial_titulo_receber = CAST(:SEQUENCIAL_TITULO_RECEBER AS numeric)";

// The payment supplier. The selected notes (key 1) of customers whose credit the supplier
// analyses: all of them (:FILTRARAUTORIZADA 0), or (1) those whose billing may go: authorised
// outside FS-DA, and in FS-DA authorised or, when the customer's type bills them so, still in
// processing.
inline constexpr char Q_SupplierPayClientes_SQL[] =
    "SELECT DISTINCT nf.id_nota_fiscal, COALESCE(nf.especie, 'NF') || ' ' || COALESCE(CAST(nf.numero_documento AS varchar), '') AS documento, "
    "nf.numero_documento FROM velmo_nfe.nota_fiscal nf JOIN velmo_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal "
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente "
    "LEFT JOIN velmo_fin.tipo_analise_credito t ON t.id_tipo_analise_credito = c.id_tipo_analise_credito "
    "WHERE nf.id_nota_fiscal IN (SELECT x.numero FROM velmo.clausula_in x WHERE x.chave = 1) AND c.forma_analise_credito = 2 "
    "AND (CAST(:FILTRARAUTORIZADA AS integer) = 0 "
    "  OR (nf.situacao = 'A' AND COALESCE(nf.forma_emissao, 1) <> 5) "
    "  OR (nf.forma_emissao = 5 AND COALESCE(t.supplier_envio_nfe_fsda, 0) = 0 AND nf.situacao = 'A') "
    "  OR (nf.forma_emissao = 5 AND t.supplier_envio_nfe_fsda = 1 AND nf.situacao IN ('P', 'A'))) "
    "ORDER BY nf.numero_documento, nf.id_nota_fiscal";
inline constexpr char Q_SupplierPayPreAutorizacao_SQL[] =
    "CALL velmo_ven.pkg_supplier_pay__revalidarpreautorizacao(CAST(:p_id_nota_fiscal AS numeric))";
inline constexpr char Q_SupplierPayFaturamento_SQL[] =
    "CALL velmo_ven.pkg_supplier_pay__enviarfaturamento(CAST(:p_id_nota_fiscal AS numeric))";
inline constexpr char Q_SupplierPayBoletos_SQL[] =
    "CALL velmo_ven.pkg_supplier_pay__solicitarboletos(CAST(:p_id_nota_fiscal AS numeric))";
inline constexpr char Q_SupplierPayCancelamento_SQL[] =
    "CALL velmo_ven.pkg_supplier_pay__cancelarfaturamento(CAST(:p_id_nota_fiscal AS numeric))";
// A cancelled note of a supplier customer whose order the supplier billed, not yet cancelled
// there.
inline constexpr char Q_SupplierNotaCancelamento_SQL[] =
    "SELECT nf.id_nota_fiscal FROM velmo_nfe.nota_fiscal nf JOIN velmo_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal "
    "JOIN velmo_ven.pedido pe ON pe.sequencial_pedido = COALESCE(ns.sq_pedido_remessa_conta_ordem, ns.sequencial_pedido) "
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente "
    "WHERE nf.id_nota_fiscal = CAST(:id_nota_fiscal AS numeric) AND COALESCE(pe.supplier_codigo_transacao, '') <> '' "
    "AND nf.data_cancelamento IS NOT NULL AND nf.supplier_pay_data_cancelada IS NULL AND c.forma_analise_credito = 2 LIMIT 1";
// Origin and company of the notes of a list (:IDS, "{1,2}").
inline constexpr char OrigemNotas_SQL[] =
    "SELECT id_nota_fiscal, origem, codigo_empresa FROM velmo_nfe.nota_fiscal "
    "WHERE id_nota_fiscal = ANY (CAST(CAST(:IDS AS varchar) AS numeric[])) ORDER BY id_nota_fiscal";

// The expedition e-mail.
inline constexpr char ClienteExpedicao_SQL[] =
    "SELECT c.enviar_arquivo_expedicao_email, c.id_layout_arquivo_exp_rec FROM velmo_ven.entidade e "
    "JOIN velmo_fin.cliente c ON c.id_entidade = e.id_entidade WHERE e.id_entidade = CAST(:ID_ENTIDADE AS numeric) "
    "ORDER BY c.codigo_cliente LIMIT 1";
inline constexpr char Q_VerificaLayoutExp_SQL[] =
    "SELECT CASE WHEN ativo = 0 THEN 'A' WHEN expedicao = 0 THEN 'B' END AS situacao FROM velmo_ven.layout_arquivo_exp_rec "
    "WHERE id_layout_arquivo_exp_rec = CAST(:ID_LAYOUT_PARAMETO AS numeric)";
inline constexpr char Q_LayoutArquivoCampos_SQL[] =
    "SELECT campo, descricao, formato FROM velmo_ven.v_arquivo_expedicao "
    "WHERE id_layout_arquivo_exp_rec = CAST(:ID_LAYOUT_ARQUIVO_EXP_REC AS numeric) ORDER BY ordem";

// The note refresh.
inline constexpr char DadosNota_SQL[] =
    "SELECT numero_documento, serie, chave_acesso FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = CAST(:ID_NOTA_FISCAL AS numeric)";

}  // namespace edoc

namespace edoc {
}  // namespace edoc

namespace edoc {
// The sent notes of the selection (key 1) with their customer.
inline constexpr char NotasExpedicao_SQL[] =
    "SELECT nf.id_entidade_dest, nf.id_nota_fiscal, nf.nome_dest, nf.codigo_empresa, nf.numero_documento "
    "FROM velmo_nfe.nota_fiscal nf WHERE nf.id_nota_fiscal IN (SELECT c.numero FROM velmo.clausula_in c WHERE c.chave = 1) "
    "AND nf.situacao = 'A' ORDER BY nf.numero_documento, nf.id_nota_fiscal";
}  // namespace edoc
