#pragma once
// The texts of the in-process e-document panel. Columns whose case leaves the program are quoted.
namespace edoc {

// One note with its view row's emitter, state and mode texts, protocols and typing line; a note
// whose view row is not marked visible shows only in country 5860.
inline constexpr char Q_NFe_SQL[] =
    "/*9038*/ SELECT nf.*, v.cnpj_emit, CASE WHEN nf.tipo_documento = 1 THEN 'Saída' ELSE 'Entrada' END AS tipo, "
    "substr(velmo_nfe.descricao_situacao(nf.situacao), 1, 100) AS situacao_nota, "
    "substr(velmo_nfe.descricao_forma_emissao(nf.forma_emissao), 1, 100) AS modo, "
    "nf.numero_protocolo || ' - ' || to_char(nf.data_autorizacao, 'dd/mm/yyyy HH24:MI:SS') AS protocolo, "
    "nf.numero_protocolo_cancelamento || ' - ' || to_char(nf.data_cancelamento, 'dd/mm/yyyy HH24:MI:SS') AS protocolo_cancelamento, "
    "velmo_nfe.pkg_nota_fiscal__linha_digitavel_nota(nf.sequencial_nota) AS linha_digitavel_nota, "
    "CASE WHEN md.codigo = '65' THEN 1 ELSE 0 END AS is_nfce, CAST(1 AS numeric) AS sel, "
    "COALESCE((SELECT ns.valor_total FROM velmo_mat.nota_saida ns WHERE ns.id_nota_fiscal = nf.id_nota_fiscal LIMIT 1), "
    "(SELECT ne.valor_total FROM velmo_mat.nota_entrada ne WHERE ne.id_nota_fiscal = nf.id_nota_fiscal LIMIT 1)) AS valor_total "
    "FROM velmo_nfe.nota_fiscal nf "
    "LEFT JOIN (SELECT id_nota_fiscal, velmo.so_numero(cgc_emitente) AS cnpj_emit FROM velmo_nfe.vw_nfe2 "
    "      WHERE id_nota_fiscal = :id_nota_fiscal) v ON v.id_nota_fiscal = nf.id_nota_fiscal "
    "LEFT JOIN velmo_fis.modelo_documento_efd md ON md.id_modelo_documento_efd = nf.id_modelo_documento_efd "
    "WHERE nf.id_nota_fiscal = :id_nota_fiscal "
    "AND (nf.visualizar = 1 OR (SELECT c.codigo_pais_empresa FROM velmo.config_velmo c LIMIT 1) = 5860)";

// The notes of the loads under key 14, one row per outgoing note.
#define VELMO_EDOC_Q_ROMANEIO_NOTAS \
    "/*9038*/ SELECT CAST(CASE WHEN nf.situacao IN ('P', 'D') THEN 1 ELSE 0 END AS numeric) AS sel, " \
    "COALESCE(mn.codigo, mc.codigo) AS modelo, nf.especie, nf.serie, nf.numero_documento, " \
    "velmo_nfe.descricao_situacao(nf.situacao) AS situacao_nota, velmo_nfe.descricao_forma_emissao(nf.forma_emissao) AS modo, " \
    "cat.descricao AS categoria, cl.id_entidade, cl.codigo_cliente, cl.razao_social AS nome_destinatario, " \
    "ns.data_emissao, ns.data_saida, ns.data_saida AS data_saida_entrada, ns.valor_total, ec.descricao AS especie_cobranca, " \
    "b.nome_reduzido AS banco, " \
    "nf.usuario_criacao, nf.data_criacao, nf.id_nota_fiscal, nf.chave_acesso, nf.situacao, nf.codigo_empresa, " \
    "nf.tipo_documento, nf.forma_emissao, ns.peso_bruto, ns.sequencial_romaneio, r.distribuir, " \
    "(SELECT count(*) FROM velmo_ven.pedido p2 JOIN velmo_fin.representante rp ON rp.codigo_representante = p2.codigo_representante " \
    "   JOIN velmo_fin.cliente c2 ON c2.codigo_cliente = p2.codigo_cliente " \
    "   JOIN velmo_fin.tipo_comissao tc ON tc.id_tipo_comissao = rp.id_tipo_comissao " \
    "  WHERE p2.sequencial_romaneio = ns.sequencial_romaneio AND rp.id_entidade = c2.id_entidade AND tc.composicao = 'R') AS \"MARCHANT\", " \
    "CASE WHEN ecp.tipo = 'CA' THEN 'S' ELSE 'N' END AS duplicata, ns.sequencial_nota_saida, p.sequencial_pedido, " \
    "t.razao_social AS nome_transportadora, CASE WHEN p.reentrega = 1 THEN 'Sim' ELSE 'Não' END AS reentrega, " \
    "sum(CASE WHEN p.reentrega = 1 THEN 1 ELSE 0 END) OVER () AS qtde_reentrega, p.numero_pedido, r.data_fechamento_remessa, " \
    "(SELECT count(*) FROM velmo_ven.nota_venda_adquirente a WHERE a.sequencial_romaneio = ns.sequencial_romaneio) AS nota_remessa_referenciada, " \
    "sum(COALESCE(cat.exigir_chave_adiquirente_roman, 0)) OVER () AS exigir_chave_adiquirente_roman " \
    "FROM velmo_mat.nota_saida ns " \
    "JOIN velmo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal " \
    "JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = ns.sequencial_romaneio " \
    "LEFT JOIN velmo_ven.pedido p ON p.sequencial_pedido = COALESCE(ns.sq_pedido_remessa_conta_ordem, ns.sequencial_pedido) " \
    "LEFT JOIN velmo_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = COALESCE(ns.sequencial_categoria_pedido, p.sequencial_categoria_pedido) " \
    "LEFT JOIN velmo_fis.modelo_documento_efd mn ON mn.id_modelo_documento_efd = nf.id_modelo_documento_efd " \
    "LEFT JOIN velmo_fis.modelo_documento_efd mc ON mc.id_modelo_documento_efd = cat.id_modelo_documento_efd " \
    "LEFT JOIN velmo_fin.cliente cl ON cl.codigo_cliente = ns.codigo_cliente " \
    "LEFT JOIN velmo_ven.transportadora t ON t.sequencial_transportadora = ns.sequencial_transportadora " \
    "LEFT JOIN velmo_fin.especie_cobranca ecp ON ecp.id_especie_cobranca = p.id_especie_cobranca " \
    "LEFT JOIN LATERAL (SELECT tr.id_especie_cobranca, tr.codigo_banco FROM velmo_fin.relacionamento_titulo_receber rt " \
    "   JOIN velmo_fin.titulo_receber tr ON tr.sequencial_titulo_receber = rt.sequencial_titulo_receber " \
    "  WHERE rt.sequencial_nota_saida = ns.sequencial_nota_saida OR (rt.sequencial_nota_saida IS NULL AND rt.sequencial_pedido = p.sequencial_pedido) " \
    "  ORDER BY rt.sequencial_nota_saida NULLS LAST, tr.sequencial_titulo_receber LIMIT 1) tit ON TRUE " \
    "LEFT JOIN velmo_fin.especie_cobranca ec ON ec.id_especie_cobranca = tit.id_especie_cobranca " \
    "LEFT JOIN velmo_fin.banco b ON b.codigo_banco = tit.codigo_banco " \
    "WHERE ns.sequencial_romaneio IN (SELECT c.numero FROM velmo.clausula_in c WHERE c.chave = 14) "
inline constexpr char Q_Romaneio_SQL[] = VELMO_EDOC_Q_ROMANEIO_NOTAS "ORDER BY nf.numero_documento, nf.id_nota_fiscal";
// The document-server panel's: a redelivery order's notes only on the load that its finished
// redelivery control row names.
inline constexpr char Q_Romaneio_Servidor_SQL[] = VELMO_EDOC_Q_ROMANEIO_NOTAS
    "AND (COALESCE(p.reentrega, 0) <> 1 OR EXISTS (SELECT 1 FROM velmo_ven.controle_pedido_entregas ce "
    "     WHERE ce.sequencial_pedido = p.sequencial_pedido AND ce.situacao = 'F' "
    "       AND ce.sequencial_romaneio_reentrega = ns.sequencial_romaneio)) "
    "ORDER BY nf.numero_documento, nf.id_nota_fiscal";
#undef VELMO_EDOC_Q_ROMANEIO_NOTAS

// The company's e-document parameters, its CNPJ digits and city, the contingency service of its
// state and whether its slips go by e-mail.
inline constexpr char Q_Parametros_SQL[] =
    "/*9038*/ SELECT p.edoc_usuario, p.edoc_host, p.edoc_porta, p.edoc_grupo, p.edoc_senha, p.edoc_serie_scan, "
    "p.edoc_motivos_contingencia, p.edoc_delimitador, p.impressoras_edoc, p.versao_cte_modal, "
    "COALESCE(p.qtd_dias_notificacao, 50) AS qtd_dias_notificacao, COALESCE(p.identificacao_ambiente_nfe, 2) AS identificacao_ambiente_nfe, "
    "p.id_csrt_resp_tecnico, COALESCE(p.envia_hash_resp_tecnico, 0) AS envia_hash_resp_tecnico, "
    "COALESCE(p.ativa_controle_epec, 0) AS ativa_controle_epec, COALESCE(p.controle_epec_intervalo, 0) AS controle_epec_intervalo, "
    "p.arquivo_logo, p.arquivo_rtm, p.codigo_empresa, p.mensageiro, velmo.so_numero(e.cgc) AS cnpj, ci.descricao AS cidade, e.uf, "
    "CASE WHEN e.uf IN ('AC', 'AL', 'AP', 'DF', 'ES', 'MG', 'PB', 'RJ', 'RN', 'RO', 'RR', 'RS', 'SC', 'SE', 'SP', 'TO') "
    "THEN 'SVC-AN' ELSE 'SVC-RS' END AS svc, COALESCE(fp.enviar_email_boleto, 0) AS enviar_email_boleto "
    "FROM velmo_nfe.parametros p JOIN velmo_fis.empresa e ON e.codigo_empresa = p.codigo_empresa "
    "LEFT JOIN velmo_fin.cidade ci ON ci.id_cidade = e.codigo_cidade "
    "LEFT JOIN velmo_fin.parametros fp ON fp.codigo_empresa = p.codigo_empresa "
    "WHERE p.codigo_empresa = :codigo_empresa";

// The sales parameters the panel reads (trip monitoring through the SOAP service: layout "R").
inline constexpr char Q_ParametrosVendas_SQL[] =
    "/*9038*/ SELECT CASE WHEN p.utiliza_monitoramento_viagem = 1 AND p.layout_integracao = 'R' THEN 1 ELSE 0 END "
    "AS utiliza_monitoramento_viagem, p.imprime_recibo_pgto_entrega, p.utiliza_nfe, p.integra_safe_trace, "
    "p.nao_enviar_transp_op_intermun, p.id_documento_termo_compromisso, e.tipo_pessoa "
    "FROM velmo_ven.parametros p JOIN velmo_fis.empresa e ON e.codigo_empresa = p.codigo_empresa "
    "WHERE p.codigo_empresa = :CODIGO_EMPRESA";

// Whether the company issues NF-e.
inline constexpr char UtilizaNFe_SQL[] =
    "SELECT utiliza_nfe FROM velmo_ven.parametros WHERE codigo_empresa = :CODIGO_EMPRESA";

// The company allows the FS-DA contingency (1 when not set).
inline constexpr char PermiteContingenciaFSDA_SQL[] =
    "SELECT COALESCE(permite_contigencia_fsda, 1) FROM velmo_ven.parametros WHERE codigo_empresa = :CODIGO_EMPRESA";

// Whole days from the server's today to a certificate's expiry date (dd/mm/yyyy).
inline constexpr char DiasVencimentoCertificado_SQL[] =
    "SELECT to_date(:DATA, 'DD/MM/YYYY') - CAST(velmo.sysdate() AS date) AS dias";

// The cattle-purchase order of a settlement entry note.
inline constexpr char OrdemCompraDaNota_SQL[] =
    "SELECT a.id_ordem_compra_gado FROM velmo_pec.acerto a JOIN velmo_pec.acerto_nota_fiscal an ON an.id_acerto = a.id_acerto "
    "WHERE an.sequencial_nota_entrada = :SEQUENCIAL_NOTA ORDER BY a.id_acerto LIMIT 1";

// The load has a manifest.
inline constexpr char MDFeRomaneio_SQL[] =
    "SELECT count(*) FROM velmo_fis.mdfe WHERE sequencial_romaneio = :SEQUENCIAL_ROMANEIO";

// The employee row of the database user.
inline constexpr char EntidadeUsuario_SQL[] =
    "SELECT id_entidade FROM velmo_rh.funcionario WHERE upper(username) = upper(trim(CURRENT_USER)) LIMIT 1";

// The user's printing preference, with its update texts.
inline constexpr char Q_UsuarioPreferencias_SQL[] =
    "SELECT id_usuario_preferencias, utiliza_impressao_edoc, impressora, id_entidade FROM velmo.usuario_preferencias "
    "WHERE id_entidade = :id_entidade";
inline constexpr char UPD_UsuarioPreferencias_Insert_SQL[] =
    "INSERT INTO velmo.usuario_preferencias (id_usuario_preferencias, utiliza_impressao_edoc, impressora, id_entidade) "
    "VALUES (:ID_USUARIO_PREFERENCIAS, COALESCE(:UTILIZA_IMPRESSAO_EDOC, 0), :IMPRESSORA, :ID_ENTIDADE)";
inline constexpr char UPD_UsuarioPreferencias_Modify_SQL[] =
    "UPDATE velmo.usuario_preferencias SET utiliza_impressao_edoc = COALESCE(:UTILIZA_IMPRESSAO_EDOC, 0), impressora = :IMPRESSORA "
    "WHERE id_usuario_preferencias = :OLD_ID_USUARIO_PREFERENCIAS";

// The company's messenger, delimiter and document-server address, for the factory.
inline constexpr char ParametrosFabrica_SQL[] =
    "SELECT mensageiro, edoc_delimitador, edoc_host, edoc_porta FROM velmo_nfe.parametros WHERE codigo_empresa = :CODIGO_EMPRESA";

}  // namespace edoc
