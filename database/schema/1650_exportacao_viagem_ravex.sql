-- The SOAP trip export of layout "R": the service's address and login on the sales parameters,
-- and the copies of the last sending and the trip's state on the load.
ALTER TABLE velmo_ven.parametros
  ADD COLUMN IF NOT EXISTS web_service_host        varchar(200),
  ADD COLUMN IF NOT EXISTS web_service_url         varchar(400),
  ADD COLUMN IF NOT EXISTS web_service_usuario     varchar(100),
  ADD COLUMN IF NOT EXISTS web_service_senha       varchar(100),
  ADD COLUMN IF NOT EXISTS caminho_exportacao_xml  varchar(400),
  ADD COLUMN IF NOT EXISTS codigo_cancelamento     varchar(20),
  ADD COLUMN IF NOT EXISTS tipo_monitoramento      varchar(20),
  ADD COLUMN IF NOT EXISTS temperatura_minima      numeric(5),
  ADD COLUMN IF NOT EXISTS temperatura_maxima      numeric(5);

ALTER TABLE velmo_ven.romaneio
  ADD COLUMN IF NOT EXISTS xml_envio_monitoramento     text,
  ADD COLUMN IF NOT EXISTS xml_retorno_monitoramento   text,
  ADD COLUMN IF NOT EXISTS data_envio_monitoramento    timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_envio_monitoramento varchar(30),
  ADD COLUMN IF NOT EXISTS protocolo_envio_moni        numeric(12),
  ADD COLUMN IF NOT EXISTS data_cancelamento_moni      timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_cancelamento_moni   varchar(30);

ALTER TABLE velmo_fin.local_entrega
  ADD COLUMN IF NOT EXISTS codigo_local varchar(20);
