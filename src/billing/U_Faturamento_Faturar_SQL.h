#pragma once
// The texts of the billing run: the statements of its transaction, in the run's order (the
// benchmark of the run sends these same texts), then the queries of its checks and datasets.
namespace billing {

// The billing procedure: for branches FRIG and SOAP the load and its child loads on the billing
// date, told whether the run makes the master load's butcher notes afterwards (their orders then
// get no note of their own); any other branch the load alone on the company's billing date. The
// notes stay without number: kFaturar_NumeraNotas numbers them once the run has written them all.
inline constexpr char kFaturar_FaturamentoMestre[] =
    "CALL /*PRG# 4405*/ velmo_ven.pkg_nota_saida__faturamento_mestre(CAST(:seq_romaneio AS numeric), CAST(:data AS timestamp), "
    "CAST(:notas_distribuicao AS boolean), CAST(:notas_tela AS boolean), false)";
// After the note screen: none of the load's orders is billed any more.
inline constexpr char kFaturar_FaturamentoDesfeito[] =
    "SELECT CASE WHEN COUNT(*) = 0 THEN 1 ELSE 0 END FROM velmo_ven.pedido WHERE sequencial_romaneio = "
    "CAST(:SEQUENCIAL_ROMANEIO AS numeric) AND situacao = 'F'";
inline constexpr char kFaturar_Faturamento[] =
    "CALL /*PRG# 4405*/ velmo_ven.pkg_nota_saida__faturamento(CAST(:seq_romaneio AS numeric), CAST(NULL AS timestamp), "
    "p_numera => false)";
// The numbers of the notes of the load and its child loads, with their NF-e and titles: the run
// takes them after its last note is written, so the queue of each series is held only from here
// to the run's commit.
inline constexpr char kFaturar_NumeraNotas[] =
    "CALL /*PRG# 4405*/ velmo_ven.pkg_nota_saida__numera_notas_romaneio(CAST(:seq_romaneio AS numeric))";
inline constexpr char kFaturar_Atualiza_Nr_Titulo[] =
    "CALL /*PRG#8110*/ velmo_fin.pkg_titulo_receber__atualiza_numero_titulo_romaneio(CAST(:ROMANEIO AS numeric))";
inline constexpr char kFaturar_GeraNotaMarchant[] =
    "CALL /*PRG# 4405*/ velmo_ven.pkg_nota_saida__gera_nota_marchant(CAST(:sequencial_romaneio AS numeric), "
    "CAST(:data AS timestamp), false)";
inline constexpr char kFaturar_Atualiza_Nr_Titulo_Marchant[] =
    "CALL /*PRG#8110*/ velmo_fin.pkg_titulo_receber__atualiza_numero_titulo_marchant(CAST(:ROMANEIO AS numeric))";
// Whether the carrier of the company's own CNPJ asks for the manifest.
inline constexpr char kFaturar_GeraMDFeAutomatico[] =
    "SELECT COALESCE(T.GERA_MDFE_AUTOMATICO, 0) FROM VELMO_VEN.TRANSPORTADORA T "
    "JOIN VELMO_FIS.EMPRESA E ON E.CGC = T.CGC WHERE E.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric) "
    "ORDER BY T.SEQUENCIAL_TRANSPORTADORA LIMIT 1";
inline constexpr char kFaturar_MdfeMestre[] =
    "CALL velmo_fis.pkg_mdfe__faturar_mdfe_romaneio_mestre(CAST(:seq_romaneio AS numeric), 1)";
inline constexpr char kFaturar_Mdfe[] = "CALL velmo_fis.pkg_mdfe__faturar_mdfe_romaneio(CAST(:seq_romaneio AS numeric), 1)";
// The typing lines of the load's notes, after the slips.
inline constexpr char kFaturar_LinhaDigitavel[] =
    "CALL velmo_nfe.pkg_nota_fiscal__atualiza_linha_digitavel(CAST(:p_sequencial_romaneio AS numeric), "
    "CAST(:p_codigo_empresa AS numeric))";

// The queries of the run's checks and the run's own datasets.
// Per order of the load and product, the quantity declared for export beside what the order's
// approved items shipped without reader (mode B) weigh; ENCONTRADO 0 when no such item exists.
// One read for the whole load.
inline constexpr char kFaturar_ItemPedidoExportacao[] = R"SQL(SELECT /*PRG# 4405*/ E.SEQUENCIAL_PEDIDO, E.SEQUENCIAL_PRODUTO,
       PR.DESCRICAO DESCRICAO_PRODUTO, E.QUANTIDADE_EXPORTADA,
       CASE WHEN V.SEQUENCIAL_PRODUTO IS NULL THEN 0 ELSE 1 END ENCONTRADO,
       V.QUANTIDADE_PESO, V.QUANTIDADE_FATURAR, V.VALOR_FATURAR
  FROM (SELECT EX.SEQUENCIAL_PEDIDO, EX.SEQUENCIAL_PRODUTO, SUM(EX.QUANTIDADE_EXPORTADA) QUANTIDADE_EXPORTADA
          FROM VELMO_VEN.ITEM_PEDIDO_EXPORTACAO EX
          JOIN VELMO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = EX.SEQUENCIAL_PEDIDO
         WHERE P.SEQUENCIAL_ROMANEIO = CAST(:SEQUENCIAL_ROMANEIO AS numeric)
         GROUP BY EX.SEQUENCIAL_PEDIDO, EX.SEQUENCIAL_PRODUTO) E
  JOIN VELMO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = E.SEQUENCIAL_PRODUTO
  LEFT JOIN (SELECT IP.SEQUENCIAL_PEDIDO, IP.SEQUENCIAL_PRODUTO, SUM(IP.QUANTIDADE_PESO) QUANTIDADE_PESO,
                    SUM(IP.QUANTIDADE_FATURAR) QUANTIDADE_FATURAR, SUM(IP.QUANTIDADE_FATURAR * IP.VALOR_UNITARIO) VALOR_FATURAR
               FROM VELMO_VEN.ITEM_PEDIDO IP
               JOIN VELMO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
              WHERE P.SEQUENCIAL_ROMANEIO = CAST(:SEQUENCIAL_ROMANEIO AS numeric)
                AND P.SITUACAO = 'A'
                AND IP.MODO_EMBARQUE = 'B'
                AND COALESCE(IP.CANCELADO, 0) = 0
              GROUP BY IP.SEQUENCIAL_PEDIDO, IP.SEQUENCIAL_PRODUTO) V
    ON V.SEQUENCIAL_PEDIDO = E.SEQUENCIAL_PEDIDO AND V.SEQUENCIAL_PRODUTO = E.SEQUENCIAL_PRODUTO
 ORDER BY E.SEQUENCIAL_PEDIDO, E.SEQUENCIAL_PRODUTO)SQL";
// The weighing of a load with the load's own weights.
inline constexpr char kFaturar_Pesagem[] = R"SQL(SELECT CAST(PS.ID_PESAGEM AS varchar) || ' - ' || COALESCE(PS.PLACA, '') || ' - '
         || TO_CHAR(PS.DATA_CRIACAO, 'DD/MM/YYYY') PESAGEM,
       PS.PESO_LIQUIDO PESO_LIQUIDO_PESAGEM, PS.TARA TARA_PESAGEM, PS.PESO_BRUTO PESO_BRUTO_PESAGEM,
       PS.DATA_CRIACAO, R.SEQUENCIAL_ROMANEIO ROMANEIO,
       (SELECT SUM(IP.QUANTIDADE_PESO) FROM VELMO_VEN.ITEM_PEDIDO IP JOIN VELMO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
         WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND COALESCE(IP.CANCELADO, 0) = 0) PESO_LIQUIDO_ROMANEIO,
       (SELECT SUM(IP.QUANTIDADE_EXPEDIDO) FROM VELMO_VEN.ITEM_PEDIDO IP JOIN VELMO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
         WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND COALESCE(IP.CANCELADO, 0) = 0) QTDE_CAIXAS_ROMANEIO,
       (SELECT SUM(COALESCE(IP.QUANTIDADE_PESO_BRUTO, IP.QUANTIDADE_PESO)) FROM VELMO_VEN.ITEM_PEDIDO IP
          JOIN VELMO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
         WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND COALESCE(IP.CANCELADO, 0) = 0) PESO_BRUTO_ROMANEIO,
       R.QUANTIDADE_GANCHO, R.QUANTIDADE_PALLET, R.ID_PESAGEM, R.CODIGO_EMPRESA, PS.PESAGEM_LOCAL_EMBARQUE,
       CAST(NULL AS numeric) DIFERENCA_PESO_CAIXARIA, CAST(NULL AS numeric) DIFERENCA_PESO_TENDAL, R.DIFERENCA_PESO
  FROM VELMO_VEN.ROMANEIO R
  JOIN VELMO_PEC.PESAGEM PS ON PS.ID_PESAGEM = R.ID_PESAGEM
 WHERE R.SEQUENCIAL_ROMANEIO = CAST(:SEQUENCIAL_ROMANEIO AS numeric))SQL";
// The shipped weight of every load of a weighing: gross item weights plus the hooks and pallets
// at the company's weight per piece.
inline constexpr char kFaturar_PesoRomaneios[] = R"SQL(SELECT SUM(X.QUANTIDADE_PESO) QUANTIDADE_PESO, SUM(X.PESO_TOTAL_GANCHO) PESO_TOTAL_GANCHO,
       SUM(X.QUANTIDADE_EXPEDIDO) QUANTIDADE_EXPEDIDO, SUM(X.PESO_TOTAL_PALLET) PESO_TOTAL_PALLET,
       SUM(X.PESO_BRUTO + X.PESO_TOTAL_GANCHO + X.PESO_TOTAL_PALLET) PESO_TOTAL_EXPEDIDO,
       STRING_AGG(CAST(X.SEQUENCIAL_ROMANEIO AS varchar), ', ' ORDER BY X.SEQUENCIAL_ROMANEIO) ROMANEIO
  FROM (SELECT R.SEQUENCIAL_ROMANEIO,
               COALESCE((SELECT SUM(IP.QUANTIDADE_PESO) FROM VELMO_VEN.ITEM_PEDIDO IP
                           JOIN VELMO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
                          WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND COALESCE(IP.CANCELADO, 0) = 0), 0) QUANTIDADE_PESO,
               COALESCE((SELECT SUM(IP.QUANTIDADE_EXPEDIDO) FROM VELMO_VEN.ITEM_PEDIDO IP
                           JOIN VELMO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
                          WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND COALESCE(IP.CANCELADO, 0) = 0), 0) QUANTIDADE_EXPEDIDO,
               COALESCE((SELECT SUM(COALESCE(IP.QUANTIDADE_PESO_BRUTO, IP.QUANTIDADE_PESO)) FROM VELMO_VEN.ITEM_PEDIDO IP
                           JOIN VELMO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
                          WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND COALESCE(IP.CANCELADO, 0) = 0), 0) PESO_BRUTO,
               COALESCE(R.QUANTIDADE_GANCHO, 0) * COALESCE(PA.PESO_GANCHO, 0) PESO_TOTAL_GANCHO,
               COALESCE(R.QUANTIDADE_PALLET, 0) * COALESCE(PA.PESO_PALLET, 0) PESO_TOTAL_PALLET
          FROM VELMO_VEN.ROMANEIO R
          LEFT JOIN VELMO_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = R.CODIGO_EMPRESA
         WHERE R.ID_PESAGEM = CAST(:ID_PESAGEM AS numeric)
           AND R.SITUACAO <> 'C') X)SQL";
// The tolerances of the fleet type of the vehicles on the weighing's loads, only when both are set.
inline constexpr char kFaturar_PesoTipoFrota[] = R"SQL(SELECT TF.PESO_MAXIMO_FROTA_BALANCAO, TF.PESO_MINIMO_FROTA_BALANCAO
  FROM VELMO_VEN.ROMANEIO R
  JOIN VELMO_FRO.EQUIPAMENTO EQ ON EQ.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO
  JOIN VELMO_FRO.TIPO_FROTA TF ON TF.CODIGO_TIPO = EQ.CODIGO_TIPO
 WHERE R.ID_PESAGEM = CAST(:ID_PESAGEM AS numeric)
   AND TF.PESO_MAXIMO_FROTA_BALANCAO > 0
   AND TF.PESO_MINIMO_FROTA_BALANCAO > 0
 ORDER BY R.SEQUENCIAL_ROMANEIO
 LIMIT 1)SQL";
// How many orders of a load (SEQUENCIAL_ROMANEIO) bill through an account of remittance type PM or PA.
inline constexpr char kFaturar_ContaTipoParametroCR[] = R"SQL(SELECT COUNT(DISTINCT P.SEQUENCIAL_PEDIDO) QUANTIDADE_CONTAS
  FROM VELMO_VEN.PEDIDO P
  JOIN VELMO_FIN.CONTA_CORRENTE_ESPECIE CE ON CE.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA
  JOIN VELMO_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = CE.SEQUENCIAL_CONTA_CORRENTE
 WHERE P.SEQUENCIAL_ROMANEIO = CAST(:SEQUENCIAL_ROMANEIO AS numeric)
   AND CC.TIPO_REMESSA IN ('PM', 'PA'))SQL";
// The distribution and freight of a load (SEQUENCIAL_ROMANEIO).
inline constexpr char kFaturar_ValidaRomaneio[] =
    "SELECT R.DISTRIBUIR, R.FRETE, R.VALOR_FRETE, R.CODIGO_MODALIDADE_FRETE FROM VELMO_VEN.ROMANEIO R "
    "WHERE R.SEQUENCIAL_ROMANEIO = CAST(:SEQUENCIAL_ROMANEIO AS numeric)";
// The butcher distribution of the orders of a load (SEQUENCIAL_ROMANEIO), per item.
inline constexpr char kFaturar_Distribuicao[] = R"SQL(SELECT D.ID_DISTRIBUICAO_MARCHANT, D.SEQUENCIAL_PEDIDO, I.ID_DISTRIBUICAO_MARCHANT_ITEM
  FROM VELMO_VEN.DISTRIBUICAO_MARCHANT D
  JOIN VELMO_VEN.DISTRIBUICAO_MARCHANT_ITEM I ON I.ID_DISTRIBUICAO_MARCHANT = D.ID_DISTRIBUICAO_MARCHANT
  JOIN VELMO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = D.SEQUENCIAL_PEDIDO
 WHERE P.SEQUENCIAL_ROMANEIO = CAST(:SEQUENCIAL_ROMANEIO AS numeric))SQL";
// The notes of a load and its child loads, for the slip service.
inline constexpr char kFaturar_Notas[] = R"SQL(SELECT N.ID_NOTA_FISCAL, N.SEQUENCIAL_NOTA_SAIDA
  FROM VELMO_MAT.NOTA_SAIDA N
  JOIN VELMO_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO
 WHERE COALESCE(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = CAST(:SEQUENCIAL_ROMANEIO AS numeric)
 ORDER BY N.SEQUENCIAL_NOTA_SAIDA)SQL";
// The receivable titles of the notes under selection key 7, with the notes' company.
inline constexpr char kFaturar_Documentos_Financeiros[] = R"SQL(SELECT N.CODIGO_EMPRESA, N.SEQUENCIAL_NOTA_SAIDA, T.SEQUENCIAL_TITULO_RECEBER,
       T.NUMERO_TITULO, T.VALOR, T.ID_ESPECIE_COBRANCA
  FROM VELMO_MAT.NOTA_SAIDA N
  JOIN VELMO_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
  JOIN VELMO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER
 WHERE N.ID_NOTA_FISCAL IN (SELECT C.NUMERO FROM VELMO.CLAUSULA_IN C WHERE C.CHAVE = 7)
 ORDER BY N.SEQUENCIAL_NOTA_SAIDA, T.SEQUENCIAL_TITULO_RECEBER)SQL";
// An audit row of the session's user with the field changed (FORM, ACTION, OBSERVACAO, CAMPO, values).
inline constexpr char kFaturar_Log_Velmo[] =
    "INSERT INTO VELMO.LOG_VELMO (USUARIO, DATA, FORM, ACTION, OBSERVACAO, CAMPO, VALOR_ANTERIOR, VALOR_ATUAL) "
    "VALUES (CURRENT_USER, velmo.sysdate(), :FORM, :ACTION, :OBSERVACAO, :CAMPO, :VALOR_ANTERIOR, :VALOR_ATUAL)";
// How many orders of a load and its child loads (ROMANEIO) ask for the customer's check at the tax authority or a shipment note.
inline constexpr char kFaturar_ConsultaSefaz[] =
    "SELECT SUM(CASE WHEN COALESCE(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 0) <> 0 THEN 1 ELSE 0 END) + "
    "SUM(CASE WHEN COALESCE(CP.GERAR_NOTA_REMESSA, 0) <> 0 THEN 1 ELSE 0 END) "
    "FROM VELMO_VEN.PEDIDO P JOIN VELMO_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO "
    "JOIN VELMO_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO "
    "WHERE COALESCE(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = CAST(:ROMANEIO AS numeric)";
// Whether the first container of the load's (ROMANEIO) orders bills in advance.
inline constexpr char kFaturar_FaturamentoAntecipadoContainer[] =
    "SELECT C.FATURAMENTO_ANTECIPADO FROM VELMO_VEN.CONTAINER C JOIN VELMO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO "
    "WHERE P.SEQUENCIAL_ROMANEIO = CAST(:ROMANEIO AS numeric) ORDER BY C.ID_CONTAINER LIMIT 1";
// The gross weight and date of a weighing (ID).
inline constexpr char kFaturar_PesoBrutoPesagem[] =
    "SELECT P.PESO_BRUTO, P.DATA_CRIACAO FROM VELMO_PEC.PESAGEM P WHERE P.ID_PESAGEM = CAST(:ID AS numeric)";
// The weight difference of a load (SEQUENCIAL_ROMANEIO) and who released it.
inline constexpr char kFaturar_LiberacaoPeso[] =
    "SELECT R.DIFERENCA_PESO, R.ID_PESAGEM, R.USUARIO_LIBERACAO_PESO, R.JUSTIFICATIVA_LIBERACAO_PESO "
    "FROM VELMO_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = CAST(:SEQUENCIAL_ROMANEIO AS numeric)";
// The orders of a load and its child loads (SEQUENCIAL_ROMANEIO), and how many of them are pending.
inline constexpr char kFaturar_PedidosPendentes[] =
    "SELECT COUNT(*) PEDIDOS, COUNT(*) FILTER (WHERE P.SITUACAO = 'E') PENDENTES "
    "FROM VELMO_VEN.PEDIDO P JOIN VELMO_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO "
    "WHERE COALESCE(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = CAST(:SEQUENCIAL_ROMANEIO AS numeric)";
// The advance billing of a load (SEQUENCIAL_ROMANEIO) on a note already issued (NOTA_ANTECIPADA).
inline constexpr char kFaturar_FaturamentoAntecipado[] =
    "CALL velmo_ven.pkg_nota_saida__faturamento_antecipado(CAST(:SEQUENCIAL_ROMANEIO AS numeric), "
    "CAST(:NOTA_ANTECIPADA AS numeric))";
// How many items of a load (ROMANEIO) compute the ICMS-ST withheld before.
inline constexpr char kFaturar_UtilizaICMSSTRet[] =
    "SELECT COUNT(*) FROM VELMO_VEN.ITEM_PEDIDO IP "
    "JOIN VELMO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO "
    "JOIN VELMO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO "
    "JOIN VELMO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE "
    "JOIN VELMO_MAT.ESTADO E ON E.UF = C.UF "
    "JOIN VELMO_VEN.ITEM_GRUPO_ICMS G ON G.CODIGO_GRUPO_ICMS = PR.CODIGO_GRUPO_ICMS "
    " AND G.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO "
    " AND G.DESTINO = E.CODIGO_REGIAO_UF AND G.CODIGO_SITUACAO_TRIBUTARIA = '060' "
    "WHERE P.SEQUENCIAL_ROMANEIO = CAST(:ROMANEIO AS numeric) AND G.CALCULA_ICMSST_RETIDO_ANT = 1";
// The quantity of each material of a load (ROMANEIO).
inline constexpr char kFaturar_VerificaICMSRetido[] =
    "SELECT PR.CODIGO_MATERIAL, SUM(IP.QUANTIDADE) QUANTIDADE FROM VELMO_VEN.ITEM_PEDIDO IP "
    "JOIN VELMO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO "
    "JOIN VELMO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO "
    "WHERE P.SEQUENCIAL_ROMANEIO = CAST(:ROMANEIO AS numeric) "
    "GROUP BY IP.SEQUENCIAL_PRODUTO, PR.CODIGO_MATERIAL ORDER BY IP.SEQUENCIAL_PRODUTO";
// Whether the entry notes of a company (EMPRESA) with ICMS-ST withheld hold QTD of a material (MATERIAL).
inline constexpr char kFaturar_ExisteQtdSuficiente[] =
    "SELECT COALESCE(SUM(I.QUANTIDADE), 0) >= CAST(:QTD AS numeric) FROM VELMO_MAT.ITEM_ENTRADA I "
    "JOIN VELMO_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA "
    "WHERE N.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric) AND I.CODIGO_MATERIAL = :MATERIAL "
    "AND I.VALOR_ICMS_ST_RETIDO > 0 AND I.BASE_CALCULO_ICMS_ST_RETIDO > 0 AND I.QUANTIDADE > 0";
// Keeps the weight difference found on a weighing.
inline constexpr char kFaturar_RegistraDiferencaPeso[] =
    "CALL velmo_ven.registra_diferenca_peso(CAST(:diferenca AS numeric), CAST(:id_pesagem AS numeric))";
// The export-file routines of the billed orders of a load and its child loads (ROMANEIO), with the folder (DIRETORIO).
inline constexpr char kFaturar_GeraArquivosExportacaoPedido[] =
    "SELECT A.COMANDO, P.SEQUENCIAL_PEDIDO, P.CODIGO_EMPRESA, CAST(:DIRETORIO AS varchar) DIRETORIO, 'D' SITUACAO_NOTA, 1 GERA_LOG "
    "FROM VELMO_VEN.PEDIDO P JOIN VELMO_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO "
    "JOIN VELMO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE "
    "JOIN VELMO_VEN.ARQUIVO_FATURAMENTO A ON A.ID_ARQUIVO_FATURAMENTO = C.ID_ARQUIVO_FATURAMENTO "
    "WHERE COALESCE(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = CAST(:ROMANEIO AS numeric) "
    "AND P.SITUACAO = 'F' AND A.COMANDO IS NOT NULL ORDER BY P.SEQUENCIAL_PEDIDO";
// Drops the unsent export files of the orders of a load and its child loads (ROMANEIO).
inline constexpr char kFaturar_ExcluiEnvioArquivoPendente[] =
    "DELETE FROM VELMO_VEN.ENVIO_ARQUIVO_FATURAMENTO E WHERE E.SITUACAO_ENVIO = 0 AND E.SEQUENCIAL_PEDIDO IN ("
    "SELECT P.SEQUENCIAL_PEDIDO FROM VELMO_VEN.PEDIDO P JOIN VELMO_VEN.ROMANEIO R "
    "ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO "
    "WHERE COALESCE(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = CAST(:ROMANEIO AS numeric))";
// The collection kinds and accounts of the titles of the notes under selection key 7.
inline constexpr char kFaturar_BoletosHomologados[] =
    "SELECT DISTINCT T.ID_ESPECIE_COBRANCA, CC.SEQUENCIAL_CONTA_CORRENTE, CC.NUMERO_CONTA || '-' || COALESCE(CC.DIGITO, '') CONTA "
    "FROM VELMO_MAT.NOTA_SAIDA N "
    "JOIN VELMO_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA "
    "JOIN VELMO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER "
    "LEFT JOIN VELMO_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO "
    "JOIN VELMO_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = "
    "     COALESCE(T.SEQ_CONTA_CORRESPONDENTE, T.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE) "
    "WHERE N.ID_NOTA_FISCAL IN (SELECT C.NUMERO FROM VELMO.CLAUSULA_IN C WHERE C.CHAVE = 7) "
    "ORDER BY 2, 1";
// Whether an item of a load (ROMANEIO) with lots comes from a product account to reclassify.
inline constexpr char kFaturar_PossuiReclassificacao[] =
    "SELECT 1 FROM VELMO_VEN.PEDIDO P "
    "JOIN VELMO_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO "
    "JOIN VELMO_VEN.CONTA_CORRENTE_PRODUTO CC ON CC.SEQUENCIAL_CONTA_CORRENTE_PRODUTO = IP.SEQ_CONTA_CORRENTE_ENTRADA "
    "JOIN VELMO_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = CC.SEQUENCIAL_PRODUTO "
    "JOIN VELMO_MAT.MATERIAL M ON M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL "
    "JOIN VELMO_FIS.TIPO_ITEM_EFD TE ON TE.CODIGO_TIPO_ITEM_EFD = M.CODIGO_TIPO_ITEM_EFD "
    "WHERE P.SEQUENCIAL_ROMANEIO = CAST(:ROMANEIO AS numeric) "
    "AND EXISTS (SELECT 1 FROM VELMO_VEN.ITEM_PEDIDO_LOTE L WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO) "
    "LIMIT 1";

}  // namespace billing
